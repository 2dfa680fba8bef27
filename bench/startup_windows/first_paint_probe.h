// Prints "shown <microseconds>" once a dialog of this thread has been
// painted and its thread has gone idle, then closes the dialog (WM_CLOSE:
// the cancel command), so that the program ends as it does for a user.
// The first WM_PAINT of a top-level window starts a timer; WM_TIMER comes
// only when no window of the thread is left to paint, the children
// included, so the timer marks the whole window drawn.
#pragma once

#include <windows.h>

#include <cstdio>

class FirstPaintProbe {
  public:
    FirstPaintProbe() {
        hook_ = SetWindowsHookExW(WH_GETMESSAGE, &FirstPaintProbe::OnMessage, nullptr,
                                  GetCurrentThreadId());
    }
    ~FirstPaintProbe() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    FirstPaintProbe(const FirstPaintProbe&) = delete;
    FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;

  private:
    // A hook procedure has no place for data of its own: the one probe
    // of the program keeps its window here.
    static inline HWND painted_ = nullptr;

    static LRESULT CALLBACK OnMessage(int code, WPARAM remove, LPARAM message) {
        const auto* m = reinterpret_cast<const MSG*>(message);
        if (code == HC_ACTION && remove == PM_REMOVE && !painted_ && m->message == WM_PAINT &&
            m->hwnd && GetAncestor(m->hwnd, GA_ROOT) == m->hwnd) {
            painted_ = m->hwnd;
            SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &FirstPaintProbe::OnIdle);
        }
        return CallNextHookEx(nullptr, code, remove, message);
    }

    static void CALLBACK OnIdle(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        FILETIME now{};
        GetSystemTimePreciseAsFileTime(&now);
        const ULONGLONG ticks =
            (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
        std::printf("shown %llu\n", ticks / 10);
        std::fflush(stdout);
        PostMessageW(painted_, WM_CLOSE, 0, 0);
    }

    HHOOK hook_ = nullptr;
};
