#pragma once
// Drives a modal dialog from inside its own modal loop: a zero-interval timer waits for the
// active modal widget (no sleeps), runs the action on it once, and checks that the action
// closed the dialog (a dialog left open is closed with -99 so a faulty test cannot hang).

#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;
class CDialog;

class ModalDriver {
public:
    using Action = std::function<void(QDialog&)>;

    explicit ModalDriver(Action action);
    // Runs each step on its own turn of the dialog's modal loop, so whatever a step posts is
    // delivered by that loop before the next step runs.
    explicit ModalDriver(std::vector<Action> steps);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool Acted() const { return m_acted; }

private:
    void Poll();

    std::vector<Action> m_steps;
    std::size_t m_next = 0;
    QTimer m_timer;
    bool m_acted = false;
    int m_waits = 0;
};

// Runs dialog.DoModal() with the action driving it; returns DoModal's result.
int RunModal(CDialog& dialog, ModalDriver::Action action);
int RunModalSteps(CDialog& dialog, std::vector<ModalDriver::Action> steps);

// User actions on the controls of the running dialog.
QWidget* Item(CDialog& dialog, int id);
void ClickItem(CDialog& dialog, int id);               // a mouse click
void KeyClickItem(CDialog& dialog, int id);            // focus it, then the space bar
void TypeInto(CDialog& dialog, int id, const std::string& text);  // select all and type
void PressKey(int key);                                // to the focus widget (or the dialog)
std::string TextOf(CDialog& dialog, int id);
bool IsChecked(CDialog& dialog, int id);
// Lets the running loop deliver what is queued (posted messages), without waiting.
void DeliverPosted();
