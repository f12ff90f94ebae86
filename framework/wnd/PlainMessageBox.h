#pragma once
// Internal to framework/: the modal box behind ShowMessageBox, drawn plainly. It holds the text
// and one OK button and nothing else: no icon beside the text or on the button (some platform
// themes put one there), the text at the box's own margin. It is at least as wide as its caption
// needs in a window manager's title bar, measured with the title-bar font and room for the
// bar's icon and buttons, so the caption is never cut. Enter, Esc and the close box close it.
// Assistive technology reads it as an alert, as it reads any message box.

#include <QDialog>

class QLabel;
class QPushButton;
class QString;

class PlainMessageBox final : public QDialog {
public:
    PlainMessageBox(const QString& caption, const QString& text, QWidget* owner);

    QLabel* Label() const { return m_label; }
    QPushButton* Button() const { return m_button; }

    // The narrowest box that shows the whole caption in a title bar.
    static int CaptionWidth(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_label;
    QPushButton* m_button;
};
