/*
 * Works a modal dialog from inside its own event loop. DoModal blocks the test, so a timer with
 * interval 0 looks for the active modal widget and runs the test's steps on it, one on each turn.
 * RunModalSteps starts this driver before DoModal and checks afterwards that it acted. The
 * remaining functions are for use within the steps, to click, type and read controls by id. The
 * last step has to close the dialog.
 */
#include "tests/support/ModalDriver.h"

#include "framework/dlg/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

ModalDriver::ModalDriver(Action action) : ModalDriver(std::vector<Action>{std::move(action)}) {}

// At least one step is needed, because Poll runs a step before it compares the index with the
// size.
ModalDriver::ModalDriver(std::vector<Action> steps) : m_steps(std::move(steps)) {
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // Act once the window is active, as it is for a user (keys go to its focus widget).
    if (!dialog->isActiveWindow() && ++m_waits < 1000) {
        // The number of waits is limited, so where the window is never made active the steps run
        // anyway and the test does not hang.
        dialog->activateWindow();
        return;
    }
    m_acted = true;
    // A step may destroy the dialog; the guard then becomes null, where the plain pointer would
    // dangle.
    QPointer<QDialog> guard(dialog);
    m_steps[m_next++](*dialog);
    if (m_next < m_steps.size()) {
        if (!guard || !guard->isVisible()) {
            m_timer.stop();
            // m_next already counts the finished steps, so if the first of three closes the dialog
            // the message names step 2.
            ADD_FAILURE() << "the dialog closed before step " << m_next + 1;
        }
        return;  // the next step runs on the next turn of the dialog's loop
    }
    m_timer.stop();
    if (guard && guard->isVisible()) {
        ADD_FAILURE() << "the action left the dialog open";
        // Ends the dialog so that DoModal returns; without this the test would block forever after
        // the failure.
        guard->done(-99);
    }
}

int RunModal(CDialog& dialog, ModalDriver::Action action) {
    return RunModalSteps(dialog, {std::move(action)});
}

int RunModalSteps(CDialog& dialog, std::vector<ModalDriver::Action> steps) {
    ModalDriver driver(std::move(steps));
    const int result = dialog.DoModal();
    EXPECT_TRUE(driver.Acted()) << "the dialog never became the active modal widget";
    return result;
}

// A missing control is recorded as a failure but the test goes on, so callers check the result for
// null.
QWidget* Item(CDialog& dialog, int id) {
    QWidget* widget = dialog.GetDlgItemWidget(id);
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

void ClickItem(CDialog& dialog, int id) {
    if (QWidget* widget = Item(dialog, id)) QTest::mouseClick(widget, Qt::LeftButton);
}

void KeyClickItem(CDialog& dialog, int id) {
    if (QWidget* widget = Item(dialog, id)) {
        // Space acts on the widget that has the focus, so the control is given the focus first, as
        // a click would do.
        widget->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
}

void TypeInto(CDialog& dialog, int id, const std::string& text) {
    QWidget* widget = Item(dialog, id);
    if (widget == nullptr) return;
    widget->setFocus(Qt::MouseFocusReason);
    // Selects and deletes the old text first, so the new text replaces it instead of being added
    // to it.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

void PressKey(int key) {
    // Without a focus widget the key goes to the dialog itself. If there is no dialog either, the
    // assertion leaves only this function.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeModalWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

// Unlike Item, this records no failure for a missing control: each cast of a null pointer gives
// null and the result is an empty string. A group box gives its title.
std::string TextOf(CDialog& dialog, int id) {
    QWidget* widget = dialog.GetDlgItemWidget(id);
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
    return text.toStdString();
}

bool IsChecked(CDialog& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(Item(dialog, id));
    return button != nullptr && button->isChecked();
}

void DeliverPosted() {
    // Delivers the events already queued at once, without entering an event loop.
    QCoreApplication::sendPostedEvents();
}
