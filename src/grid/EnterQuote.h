#pragma once
#include "puzzle/PuzzleBuilder.h"
#include "platform/ModalSeam.h"

#include <QFrame>
#include <QLineEdit>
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

    // The quotation's lines as the box holds them: each paragraph whole.
    QStringList quoteLines() const;

    // Tests choose the random numbers the builder draws.
    void setRandomSource(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

    // Edit Quotation: the next showing offers this quotation and acrostic,
    // and OK builds through the given builder in place of a fresh puzzle.
    using Builder = std::function<BuildOutcome(PuzzleRecord&, const QStringList&, const QString&)>;
    void editNext(const QString& quote, const QString& acrostic, Builder builder);
    void endEdit();

    void FormCreate();
    void FormShow() override;
    void OkBtnClick();

private:
    struct Edit {
        QString quote, acrostic;
        Builder builder;
    };
    std::optional<Edit> edit_;
    std::unique_ptr<RandomSource> random_ = std::make_unique<ClockRandom>();
};
