// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Test tool, run under Wine beside the program: reports, as Windows itself sees them, the visible top-level
// windows with a given title. For each, in the order Windows lists them (topmost first), one line:
//
//   window CLIENT_WIDTH CLIENT_HEIGHT CLIENT_LEFT CLIENT_TOP CLOSE_X CLOSE_Y TOOL MINIMIZE MAXIMIZE SIZABLE APP
//
// with the client area's size and screen position, the screen point of the close box (0 0 if it has none)
// and five 0/1 flags of its frame, the last one the task-bar flag (WS_EX_APPWINDOW). Qt draws its controls
// itself, so their texts are read otherwise. Sizes and points are in the screen's own pixels, whatever its
// dots per inch.
//
// With --popups, one line "popup" for each visible popup window (a menu, say) of the processes showing such
// a window, other than those windows themselves.
//
// usage: win32_frame_probe.exe [--popups] TITLE
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

const wchar_t* wantedTitle = nullptr;

LRESULT hitTest(HWND window, int x, int y)
{
    // MAKELPARAM's casts, without the macro: the screen point packed as two 16-bit halves.
    const auto point = (static_cast<unsigned>(y) & 0xFFFFu) << 16 | (static_cast<unsigned>(x) & 0xFFFFu);
    return SendMessageW(window, WM_NCHITTEST, 0, static_cast<LPARAM>(point));
}

// The close box's centre: the caption row lies between the window's top edge and the client area; walk it
// from the right until Windows' own hit test says "close".
POINT findCloseBox(HWND window, const RECT& frame, const POINT& clientOrigin)
{
    const int y = (frame.top + clientOrigin.y) / 2;
    for (int x = frame.right - 1; x > clientOrigin.x; --x) {
        if (hitTest(window, x, y) == HTCLOSE) {
            int left = x;
            while (left > clientOrigin.x && hitTest(window, left - 1, y) == HTCLOSE)
                --left;
            return POINT{(left + x) / 2, y};
        }
    }
    return POINT{0, 0};
}

bool isWanted(HWND window)
{
    wchar_t title[256] = {};
    return IsWindowVisible(window) && GetWindowTextW(window, title, 256) != 0 && std::wcscmp(title, wantedTitle) == 0;
}

DWORD processOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

constexpr int maxProcesses = 16;
DWORD wantedProcesses[maxProcesses] = {};
int wantedProcessCount = 0;

BOOL CALLBACK findProcess(HWND window, LPARAM)
{
    if (isWanted(window) && wantedProcessCount < maxProcesses)
        wantedProcesses[wantedProcessCount++] = processOf(window);
    return TRUE;
}

BOOL CALLBACK reportPopup(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || isWanted(window) || (GetWindowLongPtrW(window, GWL_STYLE) & WS_POPUP) == 0)
        return TRUE;
    const DWORD process = processOf(window);
    for (int i = 0; i < wantedProcessCount; ++i) {
        if (wantedProcesses[i] == process) {
            std::printf("popup\n");
            break;
        }
    }
    return TRUE;
}

BOOL CALLBACK reportWindow(HWND window, LPARAM)
{
    if (!isWanted(window))
        return TRUE;
    RECT client = {};
    RECT frame = {};
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const POINT close = findCloseBox(window, frame, origin);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("window %ld %ld %ld %ld %ld %ld %d %d %d %d %d\n", client.right, client.bottom, origin.x, origin.y,
        close.x, close.y, (extendedStyle & WS_EX_TOOLWINDOW) != 0, (style & WS_MINIMIZEBOX) != 0,
        (style & WS_MAXIMIZEBOX) != 0, (style & WS_THICKFRAME) != 0, (extendedStyle & WS_EX_APPWINDOW) != 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const bool popups = argc == 3 && std::wcscmp(argv[1], L"--popups") == 0;
    if (argc != 2 && !popups) {
        std::fprintf(stderr, "usage: win32_frame_probe.exe [--popups] TITLE\n");
        return 2;
    }
    wantedTitle = argv[argc - 1];
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (popups) {
        EnumWindows(findProcess, 0);
        EnumWindows(reportPopup, 0);
    } else {
        EnumWindows(reportWindow, 0);
    }
    return 0;
}
