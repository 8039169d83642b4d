#pragma once

#include <functional>
#include <string>

#include "../DrawList.h"
#include "../Layout.h"
#include "../PointerRouter.h"

namespace engine {

// A UI button: a hit area that calls `onClick` when a press on it is released
// over it. `handler` names what the button is bound to, so tools can find it.
// The keyboard focus reaches it too; it draws the focus ring while it has it.
class Button : public PointerTarget, public PointerHandler, public Drawable {
public:
    Button(std::string handlerName, std::function<void()> action, Vec2 areaSize)
        : handler(std::move(handlerName)), onClick(std::move(action)) {
        size = areaSize;
    }
    ~Button() override;
    // Puts the world's keyboard focus in place, so that the keys reach the buttons from the first one.
    void Awake() override;

    std::string handler;
    std::function<void()> onClick;
    bool interactable = true;
    // Whether the keyboard focus stops at it.
    bool focusable = true;
    // Escape presses it: the way back from its screen, or the close of its panel.
    bool goesBack = false;
    // The ring drawn around it while it has the focus, in place of the usual one (a button of another shape).
    const VectorImage* focusRing = nullptr;

    // Calls the bound action as a click would.
    void Click();

    bool Hit(Vec2 canvasPoint) const override { return interactable && PointerTarget::Hit(canvasPoint); }
    void OnPointerPressed() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void OnPointerReleased() override;
    void OnPointerClicked() override { Click(); }
    void OnDisable() override { SetPressedLook(false); }
    void Draw(DrawList& list) const override;

private:
    void SetPressedLook(bool pressed);
    bool held_ = false;
    bool lookPressed_ = false;
    Vec3 restScale_{1, 1, 1};
};

// A box collider for objects in world space: receives pointer events in an
// area of `size` local units centred on the object.
class BoxCollider : public PointerTarget {
public:
    explicit BoxCollider(Vec2 areaSize = {1, 1}) { size = areaSize; }
    bool enabled = true;
    bool Hit(Vec2 canvasPoint) const override { return enabled && PointerTarget::Hit(canvasPoint); }
};

}  // namespace engine
