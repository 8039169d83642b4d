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
    if (gaps_) std::erase_if(active_, [](const Active& a) { return a.component == nullptr; });
    gaps_ = false;
}

bool World::Idle() const {
    if (awake_ || !pendingLoads_.empty() || !toDestroy_.empty()) return false;
    // A component still to start keeps frames coming; one on a hidden object starts when that is
    // shown, which a frame does.
    if (std::any_of(toStart_.begin(), toStart_.end(),
                    [](const Component* c) { return c && !c->started_ && c->object_->ActiveInHierarchy(); }))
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

// Components start in creation order, on the first frame their objects are shown; those created
// while Start runs wait for the next frame.
void World::StartPendingComponents() {
    const std::size_t count = toStart_.size();
    std::sort(toStart_.begin(), toStart_.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Component* a, const Component* b) { return (a ? a->order_ : 0) < (b ? b->order_ : 0); });
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = toStart_[i];
        // One hidden again waits to be shown, when it is listed anew.
        toStart_[i] = nullptr;
        if (!c || c->started_ || !c->object_->ActiveInHierarchy()) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(toStart_, [](const Component* c) { return !c || c->started_; });
}

// Updates visit the components active at the moment the loop gets to them, in creation order;
// those created during the loop wait for the next frame. A component may hide or show any object,
// its own included.
void World::UpdateComponents(float dt) {
    const std::uint64_t end = nextOrder_;
    updating_ = true;
    for (cursor_ = 0; cursor_ < active_.size();) {
        const Active entry = active_[cursor_++];
        if (entry.order >= end) break;
        if (entry.component && entry.component->started_) entry.component->Update(dt);
    }
    updating_ = false;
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
    // A scene is laid out for the screen once it is whole, before anything reads or draws it.
    TellScreen(*sceneRoot_);
}

void World::RegisterComponent(Component& component) {
    component.order_ = nextOrder_++;
    if (!component.object_->ActiveInHierarchy()) return;
    active_.push_back({component.order_, &component});
    toStart_.push_back(&component);
}

void World::ComponentShown(Component& component, bool shown) {
    auto at = std::lower_bound(active_.begin(), active_.end(), component.order_,
                               [](const Active& a, std::uint64_t order) { return a.order < order; });
    const bool listed = at != active_.end() && at->order == component.order_;
    if (!shown) {
        if (listed && at->component) {
            at->component = nullptr;
            gaps_ = true;
        }
        return;
    }
    if (!component.started_) toStart_.push_back(&component);
    if (listed) {
        at->component = &component;
        return;
    }
    const auto index = static_cast<std::size_t>(at - active_.begin());
    active_.insert(at, {component.order_, &component});
    if (updating_ && index < cursor_) ++cursor_;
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
    for (const auto& c : object.components_) {
        ComponentShown(*c, false);
        // It may be listed to start more than once (shown, hidden and shown again), started or not.
        std::replace(toStart_.begin(), toStart_.end(), c.get(), static_cast<Component*>(nullptr));
    }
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

void World::SetScreen(const Screen& screen) {
    if (screen == screen_) return;
    screen_ = screen;
    TellScreen(*sceneRoot_);
    TellScreen(*persistentRoot_);
}

void World::TellScreen(GameObject& root) {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        for (const auto& component : o.Components()) component->OnScreenChanged();
        for (const auto& child : o.Children()) walk(*child);
    };
    walk(root);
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
