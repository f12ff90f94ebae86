// Renders each dialog offscreen into a PNG under the build directory (dialog-snapshots/), so
// the layout of the templates and the Chinese text can be looked at.

#include "dialogs/AdvancedInputDlg.h"
#include "dialogs/SimpleInputDlg.h"
#include "framework/dlg/Dialog.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalDriver.h"
#include "tests/res/TemplateCases.h"
#include "tests/support/CaseName.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DialogSnapshot : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DialogSnapshot, RendersThePngOfTheTemplate) {
    const UINT id = GetParam().id;
    QDir().mkpath(QStringLiteral(RAVO_SNAPSHOT_DIR));
    const QString path = QStringLiteral(RAVO_SNAPSHOT_DIR "/dialog-%1.png").arg(id);
    // The program's own dialogs, so the picture shows their opening state.
    std::unique_ptr<CDialog> made;
    if (id == IDD_SIMPLE_INPUT) {
        made = std::make_unique<CSimpleInputDlg>();
    } else if (id == IDD_ADVANCED_INPUT) {
        made = std::make_unique<CAdvancedInputDlg>();
    } else {
        made = std::make_unique<CDialog>(id);
    }
    CDialog& dialog = *made;
    QImage image;
    RunModal(dialog, [&](QDialog& qd) {
        image = qd.grab().toImage();
        qd.close();
    });
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    // Not a blank picture: the text and the frames draw dark pixels.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 200);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogSnapshot,
                         ::testing::ValuesIn(kTemplateCases),
                         NameOfCase());

}  // namespace
