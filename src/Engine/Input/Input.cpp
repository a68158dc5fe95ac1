/*
 * Queues device events and, once a frame, folds them into one shared state that the getters read.
 * Post only appends; BeginFrame first drops what belonged to the last frame, then applies queued
 * events in order until one refuses. A refused event stays at the front and holds back everything
 * behind it, so events of different devices keep their order too. The getters change nothing,
 * which is why they agree with each other for a whole frame. Neither the queue nor the state has a
 * lock.
 */
#include "Engine/Input/Input.h"

#include "Engine/Scene/Loop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

inline namespace Engine {
namespace {

// Key codes index the array directly. The highest named one, LeftAlt, is 308; events with codes
// from 320 up are dropped.
constexpr size_t keyCount = 320;
constexpr size_t mouseButtonCount = 3;
constexpr float mouseAxisScale = 0.1f;

// Records changes, not reports: setting the state it already has leaves the flags alone, so a
// repeating key goes down once. A tap within one frame ends with isHeld false and both flags true.
struct Switch {
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;

    void Set(bool isDown) {
        if (isDown != isHeld) {
            isHeld = isDown;
            (isDown ? wentDown : wentUp) = true;
        }
    }

    void BeginFrame() { wentDown = wentUp = false; }
    bool HasChanged() const { return wentDown || wentUp; }
};

/// Keys that share a name. As an axis, the first two count as -1 and the last two as 1.
struct NamedButton {
    std::string_view name;
    std::array<KeyCode, 4> keys;
};

constexpr NamedButton namedButtons[] = {
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D}},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W}},
    {"Submit", {KeyCode::None, KeyCode::None, KeyCode::Return, KeyCode::KeypadEnter}},
    {"Cancel", {KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::Escape}},
};

// Unused slots hold KeyCode::None, which never reads as held because Apply drops events for it.
const std::array<KeyCode, 4>& GetKeysOf(std::string_view name) {
    const auto* button = std::ranges::find(namedButtons, name, &NamedButton::name);
    if (button == std::end(namedButtons)) {
        throw std::invalid_argument(fmt::format("there is no input named \"{}\"", name));
    }
    return button->keys;
}

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// Each `Apply` returns false, and changes nothing, if its event has to wait for the next frame.
struct Devices {
    std::deque<InputEvent> posted;
    std::array<Switch, keyCount> keys;
    std::array<Switch, mouseButtonCount> mouseButtons;
    std::vector<KeyStroke> keyStrokes;
    std::vector<Touch> touches;
    std::optional<int> mouseFinger;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;

    Switch GetKey(KeyCode key) const {
        // A negative code turns into a huge index, so one comparison covers both ends of the
        // range.
        const auto index = static_cast<size_t>(key);
        return index < keyCount ? keys[index] : Switch();
    }

    Switch GetMouseButton(int button) const {
        return mouseButtons[CheckIndex(button, mouseButtonCount)];
    }

    bool IsAny(bool Switch::*state) const {
        return std::ranges::any_of(keys, state) || std::ranges::any_of(mouseButtons, state);
    }

    void ForgetChanges() {
        std::ranges::for_each(keys, &Switch::BeginFrame);
        std::ranges::for_each(mouseButtons, &Switch::BeginFrame);
        keyStrokes.clear();
        mouseDelta = scrollDelta = {};
        // Ended touches go only now, so they were listed for the whole frame in which they ended.
        // The others become Stationary, which also lets them take new events.
        std::erase_if(touches, HasEnded);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
    }

    // Shift and control are read as they stand when the event is applied, so a Shift press queued
    // earlier already counts.
    void AddKeyStroke(KeyCode key, std::string text) {
        keyStrokes.push_back(
            {key, std::move(text),
             GetKey(KeyCode::LeftShift).isHeld || GetKey(KeyCode::RightShift).isHeld,
             GetKey(KeyCode::LeftControl).isHeld || GetKey(KeyCode::RightControl).isHeld});
    }

    bool Apply(const KeyEvent& event) {
        const auto index = static_cast<size_t>(event.key);
        if (event.key == KeyCode::None || index >= keyCount) {
            return true;
        }
        // A press after a release in the same frame would merge two presses into one, so it waits.
        // A release after a press may pass, since the two flags are separate.
        if (event.isDown && keys[index].wentUp) {
            return false;
        }
        keys[index].Set(event.isDown);
        // Runs for repeats as well: Set ignores them, but each still adds a stroke.
        if (event.isDown) {
            AddKeyStroke(event.key, {});
        }
        return true;
    }

    bool Apply(const TextEvent& event) {
        AddKeyStroke(KeyCode::None, event.text);
        return true;
    }

    bool Apply(const MouseMoveEvent& event) {
        // Once a button has changed, the pointer stays put until the next frame, so that code
        // seeing the click also sees where it happened.
        if (std::ranges::any_of(mouseButtons, &Switch::HasChanged)) {
            return false;
        }
        mouseDelta += event.position - mousePosition;
        mousePosition = event.position;
        return true;
    }

    bool Apply(const MouseButtonEvent& event) {
        // Unknown buttons, negative ones included, report true: returning false would leave them
        // at the front and block the queue.
        if (static_cast<size_t>(event.button) >= mouseButtonCount) {
            return true;
        }
        Switch& button = mouseButtons[event.button];
        if (button.wentUp) {
            return false;
        }
        button.Set(event.isDown);
        return true;
    }

    bool Apply(const WheelEvent& event) {
        scrollDelta += event.delta;
        return true;
    }

    bool Apply(const TouchEvent& event) {
        auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // Inserting may move the touches in memory, so the iterator is replaced by the one for
            // the new element.
            touch = touches.insert(touch, {event.fingerId, event.phase, event.position});
        } else if (touch->phase == TouchPhase::Stationary || touch->phase == TouchPhase::Moved) {
            // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 4 + 6 =
            // 10. A touch that began or ended this frame refuses further events, so each of these
            // phases can be seen for a frame.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = event.phase;
        } else {
            return false;
        }
        if (touch->phase == TouchPhase::Began && touches.size() == 1) {
            mouseFinger = touch->fingerId;
        }
        // When the mouse finger lifts, no other finger takes its place; a later one must begin as
        // the only touch listed. An empty mouseFinger equals no id.
        if (touch->fingerId == mouseFinger) {
            mousePosition = touch->position;
            mouseButtons[0].Set(!HasEnded(*touch));
            if (HasEnded(*touch)) {
                mouseFinger.reset();
            }
        }
        return true;
    }
};

Devices devices;

// Pressing and releasing a key twice between two frames takes two frames: the first applies down
// and up, then the second down is refused and opens the next frame.
void BeginFrame() {
    devices.ForgetChanges();
    const auto apply = [](const auto& event) { return devices.Apply(event); };
    while (!devices.posted.empty() && std::visit(apply, devices.posted.front())) {
        devices.posted.pop_front();
    }
}

} // namespace

void Input::Post(InputEvent event) {
    // The static initializer runs on the first Post only, so BeginFrame joins the loop once.
    [[maybe_unused]] static const bool hasJoined = (Loop::Add(Stage::Input, &BeginFrame), true);
    devices.posted.push_back(std::move(event));
}

bool Input::GetKey(KeyCode key) {
    return devices.GetKey(key).isHeld;
}

bool Input::GetKeyDown(KeyCode key) {
    return devices.GetKey(key).wentDown;
}

bool Input::GetKeyUp(KeyCode key) {
    return devices.GetKey(key).wentUp;
}

bool Input::IsAnyKeyHeld() {
    return devices.IsAny(&Switch::isHeld);
}

bool Input::IsAnyKeyDown() {
    return devices.IsAny(&Switch::wentDown);
}

// The span looks into the live list, which the next BeginFrame clears; copy what has to last
// longer.
std::span<const KeyStroke> Input::GetKeyStrokes() {
    return devices.keyStrokes;
}

std::string Input::GetInputString() {
    std::string text;
    for (const KeyStroke& stroke : devices.keyStrokes) {
        text += stroke.text;
    }
    return text;
}

Vector2 Input::GetMousePosition() {
    return devices.mousePosition;
}

Vector2 Input::GetMouseScrollDelta() {
    return devices.scrollDelta;
}

bool Input::GetMouseButton(int button) {
    return devices.GetMouseButton(button).isHeld;
}

bool Input::GetMouseButtonDown(int button) {
    return devices.GetMouseButton(button).wentDown;
}

bool Input::GetMouseButtonUp(int button) {
    return devices.GetMouseButton(button).wentUp;
}

std::span<const Touch> Input::GetTouches() {
    return devices.touches;
}

int Input::GetTouchCount() {
    return static_cast<int>(devices.touches.size());
}

Touch Input::GetTouch(int index) {
    return devices.touches[CheckIndex(index, devices.touches.size())];
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") {
        return devices.mouseDelta.x * mouseAxisScale;
    }
    if (name == "Mouse Y") {
        return devices.mouseDelta.y * mouseAxisScale;
    }
    if (name == "Mouse ScrollWheel") {
        return devices.scrollDelta.y * mouseAxisScale;
    }
    // A key that is tapped within one frame still counts in that frame.
    const auto isOn = [](KeyCode key) { return GetKey(key) || GetKeyDown(key); };
    const auto& keys = GetKeysOf(name);
    // With only A held this is 0 - 1 = -1; with A and D both held it is 1 - 1 = 0.
    return static_cast<float>((isOn(keys[2]) || isOn(keys[3])) - (isOn(keys[0]) || isOn(keys[1])));
}

bool Input::GetButton(std::string_view name) {
    return std::ranges::any_of(GetKeysOf(name), GetKey);
}

// Each key is judged alone: pressing D while the right arrow is held reports "Horizontal" as down
// again, and GetButtonUp likewise reports one key's release while another is held.
bool Input::GetButtonDown(std::string_view name) {
    return std::ranges::any_of(GetKeysOf(name), GetKeyDown);
}

bool Input::GetButtonUp(std::string_view name) {
    return std::ranges::any_of(GetKeysOf(name), GetKeyUp);
}

} // namespace Engine
