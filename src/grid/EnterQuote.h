#pragma once
#include "puzzle/PuzzleBuilder.h"
#include "platform/ModalSeam.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

// The new-puzzle dialog: the constructor types the quotation and the acrostic,
// and OK builds the puzzle in memory.
class TEnterQuote : public Form {
    Q_OBJECT
public:
    explicit TEnterQuote(QWidget* parent = nullptr);

    // The controls are made when the dialog is first shown (or asked for
    // them): start-up does not pay for them.
    void createControls();
    QPlainTextEdit* QuoteBox = nullptr;
    QLineEdit* AcrosticEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    // What the typed acrostic lacks in the quotation, as it is typed.
    QLabel* ShortfallLabel = nullptr;
    // The acrostics offered for a quotation chosen from the collection, under
    // the acrostic box; choosing one puts it in the box.
    QListWidget* ProposalList = nullptr;

    // The quotation's lines as the box holds them: each paragraph whole.
    QStringList quoteLines() const;

    // Tests choose the random numbers the builder draws.
    void setRandomSource(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

    // Edit Quotation: the next showing offers this quotation and acrostic,
    // and OK builds through the given builder in place of a fresh puzzle.
    using Builder = std::function<BuildOutcome(PuzzleRecord&, const QStringList&, const QString&)>;
    void editNext(const QString& quote, const QString& acrostic, Builder builder);
    void endEdit();

    // New from a quotation: the next showing offers this quotation, the first
    // proposal in the acrostic box and every proposal in the list under it.
    struct Offered {
        QString acrostic;
        QString note;  // shown beside it: how long the answers are, how it fills
    };
    void offerNext(const QString& quote, const QList<Offered>& proposals);
    void endOffer();

    void FormCreate();
    void FormShow() override;
    void OkBtnClick();

private:
    void showShortfall();
    void layOut(bool withProposals);

    struct Edit {
        QString quote, acrostic;
        Builder builder;
    };
    std::optional<Edit> edit_;
    struct Offer {
        QString quote;
        QList<Offered> proposals;
    };
    std::optional<Offer> offer_;
    std::unique_ptr<RandomSource> random_ = std::make_unique<ClockRandom>();
};
