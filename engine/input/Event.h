/*
 * Defines the event objects passed to listener callbacks: a base with a type tag, and one subclass
 * each for touches, keys and named custom events. The dispatcher switches on the tag and casts to
 * the subclass, then uses the payload to choose the callback or to match listeners. The base also
 * carries the state of the dispatch under way, namely the stop flag and the current target.
 * Touches, nodes and user data are held as plain pointers that the event neither retains nor
 * frees.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;
class Touch;

// What the event dispatcher hands to listeners. Events live on the dispatcher's stack for the
// duration of one dispatch.
class Event {
public:
    // The tag decides a static_cast in EventDispatcher::dispatchEvent, so it must agree with the
    // real class of the object; each subclass passes its own.
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Listeners after the current one do not get this event.
    void stopPropagation() { _stopped = true; }
    // Read after each callback. Nothing clears the flag, so a key or custom event object that was
    // stopped and is dispatched again reaches one listener at most.
    bool isStopped() const { return _stopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    // Set by the dispatcher before each callback. The node is held only for that call, so the
    // pointer must not be relied on afterwards.
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    // The list gets exactly one touch; dispatchEvent still loops over it and dispatches each entry
    // separately.
    EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), _code(code), _touches{touch} {}

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
public:
    // The engine's key codes. The numbers are part of the interface (the level editor's copy and
    // paste keys are stored as numbers: C = 126, V = 145, S = 142), so the order never changes.
    enum class KeyCode {
        // Counting starts at 0 here, and each name without "=" is one more than the name before
        // it.
        KEY_NONE,
        KEY_PAUSE,
        KEY_SCROLL_LOCK,
        KEY_PRINT,
        KEY_SYSREQ,
        KEY_BREAK,
        KEY_ESCAPE,
        // An alias uses up no number: KEY_ESCAPE and KEY_BACK are both 6 and KEY_BACKSPACE is 7.
        // The two cannot both be case labels in one switch.
        KEY_BACK = KEY_ESCAPE,
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_BACK_TAB,
        KEY_RETURN,
        KEY_ENTER = KEY_RETURN,
        KEY_CAPS_LOCK,
        KEY_SHIFT,
        // KEY_SHIFT means the left key: both names are 12, while KEY_RIGHT_SHIFT is 13 and needs
        // its own test. Ctrl and Alt work the same way.
        KEY_LEFT_SHIFT = KEY_SHIFT,
        KEY_RIGHT_SHIFT,
        KEY_CTRL,
        KEY_LEFT_CTRL = KEY_CTRL,
        KEY_RIGHT_CTRL,
        KEY_ALT,
        KEY_LEFT_ALT = KEY_ALT,
        KEY_RIGHT_ALT,
        KEY_MENU,
        KEY_HYPER,
        KEY_INSERT,
        KEY_HOME,
        KEY_PG_UP,
        KEY_DELETE,
        KEY_END,
        KEY_PG_DOWN,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_NUM_LOCK,
        KEY_KP_PLUS,
        KEY_KP_MINUS,
        KEY_KP_MULTIPLY,
        KEY_KP_DIVIDE,
        KEY_KP_ENTER,
        KEY_KP_HOME,
        KEY_KP_UP,
        KEY_KP_PG_UP,
        KEY_KP_LEFT,
        KEY_KP_FIVE,
        KEY_KP_RIGHT,
        KEY_KP_END,
        KEY_KP_DOWN,
        KEY_KP_PG_DOWN,
        KEY_KP_INSERT,
        KEY_KP_DELETE,
        KEY_F1,
        KEY_F2,
        KEY_F3,
        KEY_F4,
        KEY_F5,
        KEY_F6,
        KEY_F7,
        KEY_F8,
        KEY_F9,
        KEY_F10,
        KEY_F11,
        KEY_F12,
        KEY_SPACE,
        KEY_EXCLAM,
        KEY_QUOTE,
        KEY_NUMBER,
        KEY_DOLLAR,
        KEY_PERCENT,
        KEY_CIRCUMFLEX,
        KEY_AMPERSAND,
        KEY_APOSTROPHE,
        KEY_LEFT_PARENTHESIS,
        KEY_RIGHT_PARENTHESIS,
        KEY_ASTERISK,
        KEY_PLUS,
        KEY_COMMA,
        KEY_MINUS,
        KEY_PERIOD,
        KEY_SLASH,
        // The digits are consecutive from 76, so KEY_7 is 76 + 7 = 83.
        KEY_0,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        KEY_COLON,
        KEY_SEMICOLON,
        KEY_LESS_THAN,
        KEY_EQUAL,
        KEY_GREATER_THAN,
        KEY_QUESTION,
        KEY_AT,
        // Capitals have codes of their own, 93 to 118, apart from KEY_A to KEY_Z at 124 to 149.
        // KEY_CAPITAL_C is 95 and KEY_C is 126, so a test for one does not match the other.
        KEY_CAPITAL_A,
        KEY_CAPITAL_B,
        KEY_CAPITAL_C,
        KEY_CAPITAL_D,
        KEY_CAPITAL_E,
        KEY_CAPITAL_F,
        KEY_CAPITAL_G,
        KEY_CAPITAL_H,
        KEY_CAPITAL_I,
        KEY_CAPITAL_J,
        KEY_CAPITAL_K,
        KEY_CAPITAL_L,
        KEY_CAPITAL_M,
        KEY_CAPITAL_N,
        KEY_CAPITAL_O,
        KEY_CAPITAL_P,
        KEY_CAPITAL_Q,
        KEY_CAPITAL_R,
        KEY_CAPITAL_S,
        KEY_CAPITAL_T,
        KEY_CAPITAL_U,
        KEY_CAPITAL_V,
        KEY_CAPITAL_W,
        KEY_CAPITAL_X,
        KEY_CAPITAL_Y,
        KEY_CAPITAL_Z,
        KEY_LEFT_BRACKET,
        KEY_BACK_SLASH,
        KEY_RIGHT_BRACKET,
        KEY_UNDERSCORE,
        KEY_GRAVE,
        KEY_A,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
        KEY_LEFT_BRACE,
        KEY_BAR,
        KEY_RIGHT_BRACE,
        // The last code, 153. A new key can only go after it; anywhere earlier it would shift the
        // codes that follow.
        KEY_TILDE,
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _keyCode(code), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

// One name added or removed ahead of KEY_C shifts all three codes and stops the build here. Names
// after KEY_V are not covered by these checks.
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_C) == 126, "key codes are stored as numbers");
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_S) == 142, "key codes are stored as numbers");
static_assert(static_cast<int>(EventKeyboard::KeyCode::KEY_V) == 145, "key codes are stored as numbers");

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}

    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    // Untyped and not owned: sender and listener must agree on what it points to, and it must stay
    // valid until the dispatch returns.
    void* _userData = nullptr;
};

} // namespace engine
