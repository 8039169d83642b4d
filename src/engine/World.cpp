#include "World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

World::World(Services services)
    : services_(services),
      sceneRoot_(std::make_unique<GameObject>(*this, "")),
      persistentRoot_(std::make_unique<GameObject>(*this, "")),
      pointer_(*this),
      keys_(*this) {}

World::~World() {
    // Objects stop their sequences as they go, before their components do.
    sceneRoot_.reset();
    persistentRoot_.reset();
}

GameObject& World::CreateObject(std::string name) { return sceneRoot_->CreateChild(std::move(name)); }

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

// Between frames (input handed over by a backend) belongs to the coming frame.
std::uint64_t World::ThisFrame() const { return inFrame_ ? frame_ : frame_ + 1; }

void World::LoadScene(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    pendingLoads_.push_back({load, ThisFrame()});
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    pendingLoads_.push_back({load, ThisFrame() + 1});
    return load;
}

void World::Frame(float dt) {
    ++frame_;
    deltaTime_ = dt;
    time_ += static_cast<double>(dt);
    awake_ = false;
    wakeAt_ = -1.0;
    inFrame_ = true;
    StartPendingComponents();
    UpdateComponents(dt);
    scheduler_.Resume(time_, frame_);
    ProcessSceneLoads();
    DestroyPending();
    inFrame_ = false;
}

bool World::Idle() const {
    if (awake_ || !pendingLoads_.empty() || !toDestroy_.empty()) return false;
    // A component still to start keeps frames coming; one on a hidden object starts when that is
    // shown, which a frame does.
    if (std::any_of(active_.begin(), active_.end(), [](const auto& entry) { return !entry.second->started_; }))
        return false;
    return !scheduler_.HasFrameWaiters();
}

void World::WakeAt(double time) {
    if (wakeAt_ < 0.0 || time < wakeAt_) wakeAt_ = std::max(time, 0.0);
}

double World::NextWakeTime() const {
    double sequences = scheduler_.NextWakeTime();
    if (sequences < 0.0) return wakeAt_;
    return wakeAt_ < 0.0 ? sequences : std::min(sequences, wakeAt_);
}

// Both loops visit the components active at the moment they get to them, in creation order.
// Those created during the loop wait for the next frame. The cursor moves on before each call,
// so a component may hide or show any object, its own included.
void World::StartPendingComponents() {
    const std::uint64_t end = nextOrder_;
    for (cursor_ = active_.begin(); cursor_ != active_.end() && cursor_->first < end;) {
        Component* c = (cursor_++)->second;
        if (c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    cursor_ = active_.end();
}

void World::UpdateComponents(float dt) {
    const std::uint64_t end = nextOrder_;
    for (cursor_ = active_.begin(); cursor_ != active_.end() && cursor_->first < end;) {
        Component* c = (cursor_++)->second;
        if (c->started_) c->Update(dt);
    }
    cursor_ = active_.end();
}

void World::ProcessSceneLoads() {
    // Only the latest due request counts when several arrive together.
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> later;
    for (auto& p : pendingLoads_) (p.frame <= frame_ ? due : later).push_back(p);
    pendingLoads_ = std::move(later);
    if (due.empty()) return;
    BuildScene(due.back().load->sceneName);
    for (auto& p : due) p.load->isDone = true;
}

void World::BuildScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("unknown scene \"" + name + "\"");
    // The old scene goes at once; its pending destructions go with it.
    toDestroy_.erase(
        std::remove_if(toDestroy_.begin(), toDestroy_.end(), [](GameObject* o) { return !o->SurvivesSceneChange(); }),
        toDestroy_.end());
    for (const auto& child : sceneRoot_->Children())
        if (child->ActiveSelf()) child->NotifyDisabled();
    auto old = std::move(sceneRoot_);
    sceneRoot_ = std::make_unique<GameObject>(*this, "");
    old.reset();
    currentScene_ = name;
    it->second(*this);
}

void World::RegisterComponent(Component& component) {
    component.order_ = nextOrder_++;
    if (component.object_->ActiveInHierarchy()) active_.emplace(component.order_, &component);
}

void World::ComponentShown(Component& component, bool shown) {
    if (shown) {
        active_.emplace(component.order_, &component);
        return;
    }
    auto it = active_.find(component.order_);
    if (it == active_.end()) return;
    if (it == cursor_) ++cursor_;
    active_.erase(it);
}

void World::ScheduleDestroy(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    toDestroy_.push_back(&object);
}

void World::ObjectDisabled(GameObject& object) {
    scheduler_.StopOwnedBy(&object);
    pointer_.Forget(object);
}

void World::MakePersistent(GameObject& object) {
    GameObject* top = &object;
    while (top->parent_ && top->parent_ != sceneRoot_.get() && top->parent_ != persistentRoot_.get())
        top = top->parent_;
    if (top->parent_ == sceneRoot_.get()) {
        std::unique_ptr<GameObject> owned = sceneRoot_->DetachChild(*top);
        owned->parent_ = persistentRoot_.get();
        persistentRoot_->children_.push_back(std::move(owned));
        top->RefreshActiveInTree();
    }
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.persistent_ = true;
        for (auto& c : o.children_) mark(*c);
    };
    mark(*top);
}

void World::Forget(GameObject& object) {
    scheduler_.StopOwnedBy(&object);
    pointer_.Forget(object);
    for (const auto& c : object.components_) ComponentShown(*c, false);
    toDestroy_.erase(std::remove(toDestroy_.begin(), toDestroy_.end(), &object), toDestroy_.end());
}

void World::DestroyPending() {
    while (!toDestroy_.empty()) {
        GameObject* object = toDestroy_.back();
        toDestroy_.pop_back();
        if (object->ActiveInHierarchy()) object->NotifyDisabled();
        GameObject* parent = object->parent_;
        if (parent) {
            std::unique_ptr<GameObject> owned = parent->DetachChild(*object);
            owned.reset();
        }
    }
}

void World::VisitActive(const std::function<void(const GameObject&)>& visit) const {
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        for (const auto& child : o.Children()) {
            if (!child->ActiveSelf()) continue;
            visit(*child);
            walk(*child);
        }
    };
    walk(*sceneRoot_);
    walk(*persistentRoot_);
}

}  // namespace engine
