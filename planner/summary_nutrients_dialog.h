#pragma once

#include <QDialog>

#include <set>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

namespace planner {

/// The Week Summary's "Nutrients" dialog: the nutrients that can show beside
/// its four (goalstore::IsSummaryNutrient), one page at a time (the food
/// label's set, then the source's groups), each a row to check or clear by
/// Space or a click; a line under the list names every checked one, on any
/// page. OK gives them; Esc, Cancel and the close box cancel.
class SummaryNutrientsDialog : public QDialog {
    Q_OBJECT
public:
    /// Opens with the nutrients of picked checked.
    SummaryNutrientsDialog(QWidget* parent, const std::vector<int>& picked);

    /// The checked nutrients by number, in the table's order.
    std::vector<int> Picked() const;

    /// The page chooser, the page's rows and the line of what is checked.
    QComboBox& Pages() const { return *pages_; }
    QListWidget& List() const { return *list_; }
    QLabel& PickedText() const { return *pickedText_; }

private:
    void ShowPage(int page);
    void RowChanged(int row);
    void ShowPicked();

    QComboBox* pages_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* pickedText_ = nullptr;
    std::set<int> picked_;
    /// The numbers of the page's rows, top to bottom.
    std::vector<int> rows_;
};

/// Shows the dialog on picked; OK changes picked and gives true.
bool AskSummaryNutrients(QWidget* parent, std::vector<int>& picked);

} // namespace planner
