// Platform layer: touches, the pointer and keys, as the driver feeds them each frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  // The finger went down on a widget of the UI, which took it: game controls leave it alone.
  bool overUI = false;
};

enum class Key : std::uint8_t {
  None, Escape, Home, Back, Space, Return, UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

class InputState {
 public:
  // Driver side: fingers go down, move and lift; phases are derived when the frame starts.
  void FingerDown(int fingerId, Vector2 position);
  void FingerMove(int fingerId, Vector2 position);
  void FingerUp(int fingerId);
  void PressKey(Key k);
  void ReleaseKey(Key k);
  void SetMousePosition(Vector2 p) { mousePosition_ = p; }
  void MouseButton(int button, bool down);

  // UI side: the touch at `index` went down on a widget; it stays taken until the finger lifts.
  void ClaimTouch(int index);

  // Runtime side.
  void BeginFrame();
  void Clear();

  // Game side.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }
  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[static_cast<std::size_t>(b)]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[static_cast<std::size_t>(b)]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[static_cast<std::size_t>(b)]; }
  Vector2 mousePosition() const { return mousePosition_; }
  // The primary pointer (the first touch or the left button) was released this frame.
  bool PointerReleasedThisFrame() const;
  // Where the primary pointer is (first touch, else the mouse).
  Vector2 PointerPosition() const;

 private:
  static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
  struct Finger {
    int id;
    Vector2 position;
    Vector2 lastPosition;
    bool lifted = false;
    bool began = false;        // its Began frame has been reported
    bool endReported = false;  // its Ended frame has been reported
    bool overUI = false;
  };
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> held_{}, down_{}, up_{}, pendingDown_{}, pendingUp_{};
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{}, mousePendingDown_{}, mousePendingUp_{};
  Vector2 mousePosition_;
};

// Reads the current runtime's input.
struct Input {
  static int touchCount();
  static const Touch& GetTouch(int i);
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static bool GetMouseButton(int b);
  static bool GetMouseButtonDown(int b);
  static bool GetMouseButtonUp(int b);
  static Vector2 mousePosition();
  static bool PointerReleasedThisFrame();
  static Vector2 PointerPosition();
};

}  // namespace engine
