#include "mainwin/main_window.h"

#include "mainwin/food_list_accessible.h"
#include "mainwin/food_list_pane.h"
#include "mainwin/food_speech.h"
#include "mainwin/save_or_end.h"
#include "platform/window/help_viewer.h"
#include "platform/window/menu_builder.h"
#include "platform/window/outer_size.h"
#include "platform/window/program_icon.h"
#include "platform/window/window_builder.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "resources/main_window_layout.h"
#include "resources/main_window_strings.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>

#include <filesystem>
#include <utility>

namespace mainwin {

using namespace resources;

MainWindow::MainWindow(ProgramState& state) : state_(state), table_(state) {
    setWindowTitle(QString::fromLatin1(MainWindowTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(platform::ProgramIconImage())));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    platform::BuildMenuBar(menuBar(), MainMenu(), [this](int command) { Dispatch(command); });
    platform::AttachAccelerators(this, MainAccelerators(),
                                 [this](int command) { Dispatch(command); });
    CreateChildren();
    RouteStandardCommands();
    // Placed by the program, not left to the window manager: the dialogs
    // count their places from this window. The size counts the frame.
    move(MainWindowX, MainWindowY);
    platform::KeepOuterSize(*this, {MainWindowWidth, MainWindowHeight});
    ShowTotals();
    pane_->ResetRange();
    FocusFoodList();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateChildren() {
    const auto rows = MainWindowControls();
    // The one Custom row is the food list pane.
    const auto makePane = [this](const WindowControl& row, QWidget& parent) {
        pane_ = new FoodListPane(state_.Foods, state_.Selection, &parent);
        AttachFoodListAccessibility(*pane_);
        table_.SetPane(pane_);
        // The pane's title is not shown; a screen reader names the list by
        // it (the pane's accessible interface reads it).
        pane_->setWindowTitle(QString::fromLatin1(row.Text));
        connect(pane_, &FoodListPane::DoubleClicked, this,
                [this] { Dispatch(MsgPaneDoubleClick); });
        return static_cast<QWidget*>(pane_);
    };
    const std::vector<QWidget*> made = platform::BuildWindowControls(
        rows, *centralWidget(), [this](int id) { Dispatch(id); }, makePane);
    valueLabels_.Attach(rows, made);
    totalsReading_.Attach(*centralWidget(), valueLabels_.Area());
}

void MainWindow::RouteStandardCommands() {
    // One handler serves the menu item, the button and the double click. The int{} conversions
    // give the braced list a single element type, which the loop needs.
    for (const int add : {int{CmAdd}, int{IdAddButton}, int{MsgPaneDoubleClick}}) {
        SetCommand(add, [this] { AddSelected(); });
    }
    for (const int subtract : {int{CmSubtract}, int{IdSubtractButton}}) {
        SetCommand(subtract, [this] { SubtractSelected(); });
    }
    for (const int clear : {int{CmClearTotals}, int{IdClearTotalsButton}}) {
        SetCommand(clear, [this] { ClearTotals(); });
    }
    SetCommand(CmHelpIndex, [this] { ShowHelp(); });
    // Exit goes through close(), so it passes closeEvent and saves like the window's own close
    // button.
    SetCommand(CmExit, [this] { close(); });
}

void MainWindow::Dispatch(int command) {
    // find leaves the map unchanged for an unknown number; operator[] would insert an empty
    // function, and calling that throws.
    const auto handler = commands_.find(command);
    if (handler != commands_.end()) {
        // A copy: a handler may replace its own entry while it runs.
        const std::function<void()> run = handler->second;
        run();
    }
}

void MainWindow::SetCommand(int command, std::function<void()> handler) {
    // A second registration for the same number replaces the first.
    commands_[command] = std::move(handler);
}

void MainWindow::SetAppendToMeal(std::function<void(const nutrition::FoodItem&)> append) {
    appendToMeal_ = std::move(append);
}

void MainWindow::SetTotalsChanged(
    std::function<void(TotalsChange, const nutrition::FoodItem*)> changed) {
    totalsChanged_ = std::move(changed);
}

void MainWindow::SetBeforeClose(std::function<void()> beforeClose) {
    beforeClose_ = std::move(beforeClose);
}

QScrollBar* MainWindow::FoodScrollBar() const {
    return pane_->ScrollBar();
}

void MainWindow::FocusFoodList() {
    pane_->ScrollBar()->setFocus();
}

void MainWindow::ShowTotals() {
    // The labels return the texts they show, and the spoken sentence is made from these, so both
    // tell the same values.
    const ValueTexts shown =
        valueLabels_.Show(state_.Totals, nutrition::PercentFatOf(state_.Totals));
    totalsReading_.Show(QString::fromStdString(SpokenTotals(shown)));
}

void MainWindow::EndTotalsCommand() {
    // The focus moves first, so the announcement follows the change of focus.
    FocusFoodList();
    totalsReading_.Announce();
}

void MainWindow::AddSelected() {
    // With an empty food list there is nothing to add.
    if (const nutrition::FoodItem* food = state_.SelectedItem()) {
        state_.Totals = nutrition::Add(state_.Totals, food->Values());
        ShowTotals();
        if (appendToMeal_) {
            appendToMeal_(*food);
        }
        if (totalsChanged_) {
            totalsChanged_(TotalsChange::Added, food);
        }
    }
    EndTotalsCommand();
}

void MainWindow::SubtractSelected() {
    if (const nutrition::FoodItem* food = state_.SelectedItem()) {
        state_.Totals = nutrition::Subtract(state_.Totals, food->Values());
        ShowTotals();
        if (totalsChanged_) {
            totalsChanged_(TotalsChange::Subtracted, food);
        }
    }
    EndTotalsCommand();
}

void MainWindow::ClearTotals() {
    state_.Totals = {};
    ShowTotals();
    if (totalsChanged_) {
        totalsChanged_(TotalsChange::Cleared, nullptr);
    }
    EndTotalsCommand();
}

void MainWindow::ShowHelp() {
    // Where the program's files are: its own folder, the current one, or a
    // packaged install's share folder.
    const std::filesystem::path help = state_.ProgramFiles / HelpFileName;
    // decodeName turns the path's bytes into a QString by Qt's rule for file names.
    platform::ShowHelpIndex(this, QFile::decodeName(QByteArray::fromStdString(help.string())));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The shutdown writes once: when the application quits it asks every
    // window to close again.
    if (!ended_) {
        if (beforeClose_) {
            beforeClose_();
        }
        if (!SaveOrEnd(state_)) {
            event->ignore();
            return;
        }
        table_.TellDataFileWritten();
        ended_ = true;
    }
    event->accept();
}

void MainWindow::WriteBeforeSessionEnd() {
    if (!ended_ && SaveOrEnd(state_)) {
        table_.TellDataFileWritten();
    }
}

void MainWindow::WriteAtForeignEnd() {
    if (!ended_) {
        ended_ = true;
        // Nobody is left to tell when it fails.
        if (SaveProgramState(state_) == nutrition::SaveError::None) {
            table_.TellDataFileWritten();
        }
    }
}

} // namespace mainwin
