#pragma once
// An update target for tests: it keeps what a command-update handler set, to be read back.

#include "framework/msg/CmdUI.h"

class RecordingCmdUI final : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT id) : CCmdUI(id) {}

    void Enable(bool on = true) override { enabled = on; }
    void SetCheck(int value = 1) override { check = value; }

    bool enabled = true;
    int check = 0;
};
