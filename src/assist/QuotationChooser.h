#pragma once
#include "AcrosticProposals.h"
#include "QuotationCollection.h"
#include "platform/ModalSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <vector>

class ProposalJudge;

// New from a Quotation: the collection listed with each quotation's author,
// work, year, letters and whether it makes a puzzle, a search box that keeps
// the quotations whose author, work or words hold every word typed, and the
// chosen quotation shown whole. Whether a quotation makes a puzzle is judged
// in a thread of its own, the chosen one first, and shown as it comes.
class TQuotationChooser : public Form {
    Q_OBJECT
public:
    explicit TQuotationChooser(QWidget* parent = nullptr);
    ~TQuotationChooser() override;

    // The files listed from the next showing: the program's and the user's,
    // read again whenever either changed.
    void setSources(const QString& programFile, const QString& ownFile);

    QLineEdit* SearchBox = nullptr;
    QTreeWidget* QuotationList = nullptr;
    QPlainTextEdit* QuotationView = nullptr;
    QLabel* StatusLabel = nullptr;  // malformed lines of the files, or what is being judged
    QPushButton* NewBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    // Another button that chooses the quotation and closes the dialog as New
    // Puzzle does; chosenAction() then names it.
    QPushButton* addActionButton(const QString& name, const QString& caption);
    // The object name of the button that closed the dialog with a choice
    // ("NewBtn"), empty when it was closed without one.
    const QString& chosenAction() const { return action_; }
    // The quotation chosen, and its proposals best first.
    const Quotation& chosen() const { return quotations_.at(std::size_t(chosen_)); }
    const std::vector<AcrosticProposal>& chosenProposals() const { return *judged_.at(std::size_t(chosen_)).all; }

    const std::vector<Quotation>& quotations() const { return quotations_; }
    // No word list: the proposals are spelled but their fill not judged.
    bool wordsMissing() const { return noWords_; }
    // Whether the list's quotation at index has its verdict yet.
    bool judged(int index) const { return judged_.at(std::size_t(index)).top.has_value(); }
    // The text of the list's column that says whether it makes a puzzle.
    static QString makesPuzzleText(FillVerdict verdict);
    // Ends the judging until the next showing (closing the dialog does);
    // what was judged is kept.
    void stopJudging();

protected:
    void FormShow() override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Judged {
        std::optional<AcrosticProposal> top;  // known once judged; empty proposals give a NoFill
        std::optional<std::vector<AcrosticProposal>> all;
        bool none = false;  // no spelling fits
    };
    void load();
    void filter(const QString& text);
    void showCurrent();
    void choose(const QString& action);
    void takeVerdict(int index, const Judged& judged);
    int currentIndex() const;

    QString sourcesStamp() const;
    void endWait();

    QString programFile_, ownFile_;
    QString loadedStamp_;  // of the files the list was read from
    std::vector<Quotation> quotations_;
    std::vector<Judged> judged_;
    QStringList faults_;
    std::vector<QString> haystack_;  // what the search looks in, folded
    QString action_, pending_;
    int chosen_ = -1;
    int generation_ = 0;  // of the list loaded: a verdict for an older one is dropped
    bool noWords_ = false;
    bool waiting_ = false;  // the wait cursor is up while a choice waits for its acrostics
    std::unique_ptr<ProposalJudge> judge_;
    std::vector<std::unique_ptr<ProposalJudge>> retiring_;  // stopped, perhaps still reading the word list
    QList<QPushButton*> buttons_;
};
