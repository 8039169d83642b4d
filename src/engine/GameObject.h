#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Component.h"
#include "Math.h"

namespace engine {

class World;

// A node of the scene tree: name, active flag, parent and ordered children,
// a local transform and components. Positions are in the parent's units; the
// scene roots are laid out in canvas pixels (origin top left, y down).
class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return world_; }

    // Show or hide. An object is active in the tree when it and every parent are.
    void SetActive(bool active);
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInTree_; }

    // Takes effect at the end of the frame; the object goes on working until then.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    bool PendingDestroy() const;

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject& CreateChild(std::string name);
    // Moves this object under `newParent`, keeping its local transform.
    void SetParent(GameObject& newParent);
    GameObject* FindChild(std::string_view name) const;
    GameObject* FindDescendant(std::string_view name) const;
    // "Scene/Panel/Button"-style path from the scene root.
    std::string Path() const;

    Vec3 position;        // local position
    Vec3 scale{1, 1, 1};  // local scale
    Vec3 WorldPosition() const;
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 p);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Keep this object (and its children) when the scene changes.
    void DontDestroyOnLoad();
    bool SurvivesSceneChange() const { return persistent_; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void NotifyDisabled();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void SetSurvivesSceneChange(bool survives);
    // Brings the cached active-in-tree state of this object and its children up to date.
    void RefreshActiveInTree();

    World& world_;
    std::string name_;
    bool active_ = true;
    bool activeInTree_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
