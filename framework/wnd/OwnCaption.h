#pragma once
// Dialogs and message boxes with a frame of our own. Where Qt draws the frames itself (on
// Wayland), its frame carries minimize and maximize buttons whatever the window's flags ask
// for. There a dialog or a box goes frameless and gets our frame instead: a caption bar with the
// window's title, a close box where the flags ask for one, and a thin border. Elsewhere the
// window manager draws the frame from the flags, and nothing changes.

class QWidget;

enum class OwnCaptionUse {
    WhereQtDrawsFrames,  // the default: on Wayland only
    Always,
    Never,
};

// Sets where the own frame is used and returns the use it replaced. Tests set it; the program
// keeps the default.
OwnCaptionUse AfxSetOwnCaptionUse(OwnCaptionUse use);

// True when dialogs and boxes get the own frame on this platform.
bool AfxUsesOwnCaption();

// Gives the hidden top-level window the own frame when AfxUsesOwnCaption() says so: the window
// turns frameless and grows by the caption bar and the border around its client area. Children
// placed by hand move with the client area; a layout keeps to it through the contents margins.
// A fixed size grows with it. Call it once, after the window is built and sized, before it
// shows.
void AfxAddOwnCaption(QWidget& window);
