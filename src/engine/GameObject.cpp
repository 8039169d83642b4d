/*
 * Implements the scene tree, in which each parent owns its children and its components. Whether an
 * object is active in the tree is cached and pushed down on a change, while world positions and
 * scales are computed up the parents on each call. Destruction is handed to the world, as are
 * component registration and persistence.
 */
#include "GameObject.h"

#include <algorithm>

#include "World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then this object's own components.
    children_.clear();
    // The world is told while the components still exist; they are released only afterwards.
    world_.Forget(*this);
    for (auto& c : components_) c.reset();
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Read before the refresh overwrites it: an object already hidden by a parent gets no second
    // OnDisable.
    bool wasActive = ActiveInHierarchy();
    active_ = active;
    RefreshActiveInTree();
    if (wasActive && !active) NotifyDisabled();
}

void GameObject::RefreshActiveInTree() {
    // Relies on the parent's cached state, so a parent must be updated before its children, as the
    // recursion below does.
    const bool now = active_ && (!parent_ || parent_->activeInTree_);
    if (now == activeInTree_) return;  // then nothing below changes either
    activeInTree_ = now;
    for (auto& c : components_) world_.ComponentShown(*c, now);
    for (auto& child : children_) child->RefreshActiveInTree();
}

// Follows the children's own flags because the cached state is already false by now. A child
// hidden by itself is skipped with its whole branch, since it was not showing before.
void GameObject::NotifyDisabled() {
    world_.ObjectDisabled(*this);
    for (auto& c : components_) c->OnDisable();
    for (auto& child : children_)
        if (child->active_) child->NotifyDisabled();
}

void GameObject::Destroy() { world_.ScheduleDestroy(*this); }

bool GameObject::PendingDestroy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyed_) return true;
    return false;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(world_, std::move(name));
    child->parent_ = this;
    child->persistent_ = persistent_;
    // A child made under a hidden parent starts out hidden in the tree, though its own flag is
    // true.
    child->activeInTree_ = activeInTree_;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject& newParent) {
    if (parent_ == &newParent) return;
    // Needs a current parent. `owned` keeps this object alive between leaving the old parent's
    // list and joining the new one.
    std::unique_ptr<GameObject> owned = parent_->DetachChild(*this);
    owned->parent_ = &newParent;
    newParent.children_.push_back(std::move(owned));
    RefreshActiveInTree();
    // It now lives or dies with its new parent on a scene change.
    SetSurvivesSceneChange(newParent.persistent_);
}

void GameObject::SetSurvivesSceneChange(bool survives) {
    persistent_ = survives;
    for (auto& child : children_) child->SetSurvivesSceneChange(survives);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    // Searches depth first: a match deep inside the first child is found before a match in the
    // second child itself.
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Stops before the topmost object, which is left out. For Button under Panel under Scene under
    // a root, the result is "Scene/Panel/Button".
    for (const GameObject* o = parent_; o && o->parent_; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

Vec3 GameObject::WorldPosition() const {
    if (!parent_) return position;
    Vec3 p = parent_->WorldPosition();
    Vec3 s = parent_->WorldScale();
    // The parent's scale stretches the local offset: with a parent at x 100 and scale 2, a local x
    // of 10 lands at 120. SetWorldPosition reverses this, (120 - 100) / 2 = 10.
    return {p.x + position.x * s.x, p.y + position.y * s.y, p.z + position.z * s.z};
}

Vec3 GameObject::WorldScale() const {
    if (!parent_) return scale;
    Vec3 s = parent_->WorldScale();
    return {s.x * scale.x, s.y * scale.y, s.z * scale.z};
}

void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        position = p;
        return;
    }
    Vec3 pp = parent_->WorldPosition();
    Vec3 s = parent_->WorldScale();
    position = {(p.x - pp.x) / s.x, (p.y - pp.y) / s.y, s.z != 0.0f ? (p.z - pp.z) / s.z : p.z};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored and registered before Awake, so Awake can already
    // reach its object, its world and the components added earlier.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_.RegisterComponent(ref);
    ref.Awake();
}

void GameObject::DontDestroyOnLoad() { world_.MakePersistent(*this); }

}  // namespace engine
