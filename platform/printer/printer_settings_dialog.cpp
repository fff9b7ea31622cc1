/*
 * Builds a modal form from the given settings, runs it, and copies the chosen values back only
 * after OK. The paper list and the combo box share one order, so a row number serves as an index
 * into both.
 */
#include "platform/printer/printer_settings_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace platform {

bool EditDriverSettings(QWidget* owner, const QString& device, const std::vector<QPageSize>& papers,
                        DriverSettings& settings) {
    QDialog dialog(owner);
    dialog.setWindowTitle(device + QStringLiteral(" Settings"));

    auto* paper = new QComboBox(&dialog);
    paper->setObjectName(QStringLiteral("paper"));
    std::vector<QPageSize> choices = papers;
    // A paper the driver does not offer goes in front instead of being lost: with A4 and A5
    // offered and B5 set, the rows are B5, A4, A5 and row 0 is selected.
    if (std::find(choices.begin(), choices.end(), settings.PaperSize) == choices.end()) {
        choices.insert(choices.begin(), settings.PaperSize);
    }
    for (const QPageSize& size : choices) {
        paper->addItem(size.name());
    }
    paper->setCurrentIndex(static_cast<int>(
        std::find(choices.begin(), choices.end(), settings.PaperSize) - choices.begin()));

    auto* orientation = new QComboBox(&dialog);
    orientation->setObjectName(QStringLiteral("orientation"));
    orientation->addItem(QStringLiteral("Portrait"), QPageLayout::Portrait);
    orientation->addItem(QStringLiteral("Landscape"), QPageLayout::Landscape);
    orientation->setCurrentIndex(settings.Orientation == QPageLayout::Landscape ? 1 : 0);

    auto* copies = new QSpinBox(&dialog);
    copies->setObjectName(QStringLiteral("copies"));
    copies->setRange(1, 999);
    // The spin box clamps to its range, so a stored 0 shows as 1, and OK then writes 1 back.
    copies->setValue(settings.Copies);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("&Paper:"), paper);
    form->addRow(QStringLiteral("&Orientation:"), orientation);
    form->addRow(QStringLiteral("&Copies:"), copies);
    form->addRow(buttons);

    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The index is valid because choices holds at least the current paper, even when papers is
    // empty.
    settings.PaperSize = choices[static_cast<std::size_t>(paper->currentIndex())];
    settings.Orientation =
        orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    settings.Copies = copies->value();
    return true;
}

} // namespace platform
