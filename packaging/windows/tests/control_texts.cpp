// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Test tool, run under Wine beside the installer: prints, in UTF-8, the first line of the text of each
// visible control of the first visible top-level window whose title starts with the given text (NSIS ends
// its captions with a blank), in Windows' order of its child windows; exits with 1 if there is none. The
// installer's pages are native dialogs, so unlike the program's window their texts can be read this way.
//
// usage: control_texts.exe TITLE
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Search {
    const wchar_t* titleStart;
    HWND found;
};

BOOL CALLBACK findWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t title[256] = {};
    if (!IsWindowVisible(window) || GetWindowTextW(window, title, 256) == 0
        || std::wcsncmp(title, search.titleStart, std::wcslen(search.titleStart)) != 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    wchar_t text[512] = {};
    if (!IsWindowVisible(control) || GetWindowTextW(control, text, 512) == 0)
        return TRUE;
    text[std::wcscspn(text, L"\r\n")] = L'\0';
    char line[2048] = {};
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, nullptr, nullptr) > 0)
        std::printf("%s\n", line);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: control_texts.exe TITLE\n");
        return 2;
    }
    Search search{argv[1], nullptr};
    EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr)
        return 1;
    EnumChildWindows(search.found, printControl, 0);
    return 0;
}
