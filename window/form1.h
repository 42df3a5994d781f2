// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1, the program's only window: an input field, the "Coder" button and three read-only result fields.
//
// How the window and the core meet: the window owns the coder's state and, on each click of Command1,
// hands the core a buffered view of its four fields (LineEditFields), runs the command, then shows the
// texts. The core decides every text; the window only lays out, paints, reports an overflow and has a
// screen reader announce the results.
#pragma once

#include "coder_state.h"
#include "overflow_report.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tavrin {
class ResultAnnouncer;
}

class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(tavrin::OverflowReport reportOverflow = tavrin::showOverflowMessage, QWidget* parent = nullptr);

private:
    void command1Click();
    // Has a screen reader speak the three results.
    void announceResults();

    // The controls, in tab order; owned by this window through Qt's parent tree.
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    tavrin::ResultAnnouncer* m_announcer = nullptr; // a child of this window

    tavrin::CoderState m_coderState;
    tavrin::OverflowReport m_reportOverflow;
};
