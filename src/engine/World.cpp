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
    inFrame_ = true;
    StartPendingComponents();
    UpdateComponents(dt);
    scheduler_.Resume(time_, frame_);
    ProcessSceneLoads();
    DestroyPending();
    inFrame_ = false;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

bool World::Idle() const {
    if (awake_ || !pendingLoads_.empty() || !toDestroy_.empty()) return false;
    // A component still to start keeps frames coming, unless it waits on a hidden object: it
    // starts when that is shown, which a frame does.
    if (std::any_of(components_.begin(), components_.end(),
                    [](const Component* c) { return c && !c->started_ && c->object_->ActiveInHierarchy(); }))
        return false;
    return !scheduler_.HasFrameWaiters();
}

void World::StartPendingComponents() {
    // Components created while Start runs wait for the next frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->object_->ActiveInHierarchy()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::UpdateComponents(float dt) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->object_->ActiveInHierarchy()) continue;
        c->Update(dt);
    }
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

void World::RegisterComponent(Component& component) { components_.push_back(&component); }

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
    for (auto& c : components_)
        if (c && c->object_ == &object) c = nullptr;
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
