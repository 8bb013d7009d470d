/*
 * Builds the main window and brings it to its starting state. The constructor makes the controls,
 * the menu, the aids and the assistant, connects the input, and only then runs FormCreate, which
 * resets the shared puzzle state, opens the settings, works out the cell size and places the grid
 * and strips from it. FormCreate ends by opening a puzzle named on the command line or by showing
 * the logo. Hints from menus and controls meet in ApplicationHint, which shows them in ExtraPanel.
 */
#include "Palimphrase.h"
#include "AboutBox.h"
#include "Pictures.h"
#include "Windows.h"
#include "platform/ErrorGuard.h"
#include "platform/FileError.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Program.h"
#include "platform/SpeedButton.h"
#include "platform/SystemMetrics.h"
#include "platform/Timer.h"
#include "puzzle/ClueList.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SettingsKeys.h"
#include "puzzle/SharedState.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QStyledItemDelegate>

namespace {

// Sized in pixels, not points, so that the text fits the fixed pixel sizes of the panels at
// whatever resolution the screen reports.
QFont arial(bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(bold);
    return f;
}

// Clue lines are 19 pixels high whatever the font says.
class ClueItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), kClueLineHeight};
    }
};

// The window is about 23 cells high; on a screen narrower than 4:3 the cells
// shrink further, so that the widest grid, 31 cells and its outline, fits
// GridImage (the screen's width less 6), and so that 31 strip cells with their
// outlines fit the acrostic strip: it centres them on AcrosticPanel but draws
// them in the paint box 3 pixels inside it, whose last column is the panel's
// width less 7.
int cellSizeFor(const SystemMetrics& sm)
{
    // For a screen area of 1920 by 1080 with a 20 pixel menu, the height allows 1060 / 23 = 46 and
    // the width 1913 / 31 = 61, so the cells are 46 pixels.
    const int byHeight = (sm.cyFullScreen - sm.cyMenu) / 23;
    const int byWidth = (sm.cxFullScreen - 6 - 1) / kMaxColumns;
    const int panel = sm.cxFullScreen - 6;
    int size = std::min(byHeight, byWidth);
    // The left side is the right edge of the centred strip. At a width of 1000 the grid alone
    // would allow 32: the panel is 994 wide, the strip 992, and its edge falls at 1 + 992 = 993,
    // past 987. At 31 the edge is 16 + 961 = 977, which fits. The loop never takes the size below
    // 1.
    while (size > 1 && (panel - kMaxClues * size) / 2 + kMaxClues * size > panel - 7)
        --size;
    return size;
}

} // namespace

TPalimphrase::TPalimphrase(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Palimphrase"));
    setWindowTitle(QStringLiteral("Palimphrase Demo"));
    // The window icon is drawn once the first grid is on screen.
    QFont system(kSystemFontFace);
    // Child widgets that set no font of their own inherit this one.
    system.setBold(true);
    setFont(system);
    createControls();
    createMenu();
    createAids();
    createAssistant();
    connectInput();
    connectToolButtons();
    WatchFirstPaint();
    // Has to come last: it places the controls made above and may read a puzzle and lay out the
    // window for it at once.
    FormCreate();
}

// The widgets, menus and actions are deleted by Qt together with their parents, so nothing is
// deleted by hand.
TPalimphrase::~TPalimphrase() = default;

// Gives the tool buttons their common look and registers the hint. The button comes back hidden
// and without a click handler; the caller connects one where it is wanted. ToolPanel must already
// exist.
QToolButton* TPalimphrase::makeToolButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new SpeedButton(ToolPanel);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setFont(arial(true));
    // A click on a tool button leaves the keyboard focus where it was, so typing can go on in the
    // same place.
    b->setFocusPolicy(Qt::NoFocus);
    // Without an explicit hide, Qt would show the button along with ToolPanel.
    b->hide();
    setHint(b, hint);
    return b;
}

void TPalimphrase::createControls()
{
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    // A plain child widget paints its palette's Window colour only when this is on; without it the
    // white set below would not be seen.
    Client->setAutoFillBackground(true);
    QPalette white = Client->palette();
    white.setColor(QPalette::Window, Qt::white);
    Client->setPalette(white);
    setCentralWidget(Client);

    GridImage = new PaintBox(Client);
    GridImage->setObjectName(QStringLiteral("GridImage"));
    GridImage->onPaint = [this] { GridImagePaint(); };

    LaunchLogo = new Panel(Client);
    LaunchLogo->setObjectName(QStringLiteral("LaunchLogo"));
    LaunchLogo->setBevel(Panel::Bevel::Lowered, 4, true);
    LaunchLogo->resize(360, 205);
    // Its picture is drawn when the logo is first shown.
    LogoBMP = new QLabel(LaunchLogo);
    // Leaves 8 pixels on either side of the picture: 8 + 344 + 8 is the logo's width of 360.
    LogoBMP->setGeometry(8, 8, 344, 160);
    LogLbl2 = new QLabel(QStringLiteral("Version 2.0"), LaunchLogo);
    LogLbl2->setObjectName(QStringLiteral("LogLbl2"));
    LogLbl2->setFont(arial(true));
    LogLbl2->setAlignment(Qt::AlignCenter);
    LogLbl2->setGeometry(8, 172, 344, 24);
    LaunchLogo->hide();

    AcrosticPanel = new Panel(Client);
    AcrosticPanel->setObjectName(QStringLiteral("AcrosticPanel"));
    AcrosticPanel->setFocusPolicy(Qt::StrongFocus);
    AcrosticPanel->hide();
    AcrosticInputBox = new PaintBox(AcrosticPanel);
    AcrosticInputBox->setObjectName(QStringLiteral("AcrosticInputBox"));
    AcrosticInputBox->onPaint = [this] { AcrosticInputBoxPaint(); };

    AcrosticPanel2 = new Panel(Client);
    AcrosticPanel2->setObjectName(QStringLiteral("AcrosticPanel2"));
    AcrosticPanel2->hide();
    AcrosticInputBox2 = new PaintBox(AcrosticPanel2);
    AcrosticInputBox2->setObjectName(QStringLiteral("AcrosticInputBox2"));
    AcrosticInputBox2->onPaint = [this] { AcrosticInputBox2Paint(); };

    // Made before the tool buttons, ExtraPanel and BylinePanel, because they all take it as their
    // parent.
    ToolPanel = new Panel(Client);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    ToolPanel->setCursor(Qt::PointingHandCursor);
    ToolPanel->hide();

    AcrosticBtn = makeToolButton(QStringLiteral("AcrosticBtn"), QStringLiteral("acrostic"),
                                 QStringLiteral("Make acrostic entries"));
    GridBtn = makeToolButton(QStringLiteral("GridBtn"), QStringLiteral("grid"), QStringLiteral("Edit quotation"));
    SpillBtn = makeToolButton(QStringLiteral("SpillBtn"), QStringLiteral("spill"),
                              QStringLiteral("Clear acrostic entry"));
    AutoclueBtn = makeToolButton(QStringLiteral("AutoclueBtn"), QStringLiteral("autoclue"),
                                 QStringLiteral("Write the clues"));
    connect(AutoclueBtn, &QToolButton::clicked, this, [this] { guardEvent([this] { AutoclueBtnClick(); }); });
    CheatBtn = makeToolButton(QStringLiteral("CheatBtn"), QStringLiteral("cheat"),
                              QStringLiteral("Too tough for you?"));
    UpdateBtn = makeToolButton(QStringLiteral("UpdateBtn"), QStringLiteral("update"),
                               QStringLiteral("Refresh current solution"));
    AcrosticBtn->setCheckable(true);
    GridBtn->setCheckable(true);
    EditGroup = new QButtonGroup(this);
    // Checking one of the two buttons unchecks the other, and a click on the checked one does not
    // clear it.
    EditGroup->setExclusive(true);
    EditGroup->addButton(AcrosticBtn);
    EditGroup->addButton(GridBtn);
    // An exclusive group starts with nothing checked, so one button is chosen here. setChecked
    // does not emit clicked, so no click handler runs for it.
    AcrosticBtn->setChecked(true);

    ExtraPanel = new Panel(ToolPanel);
    ExtraPanel->setObjectName(QStringLiteral("ExtraPanel"));
    ExtraPanel->setFont(arial());
    ExtraPanel->setFontColor(QColor(128, 0, 0));
    ExtraPanel->setBevel(Panel::Bevel::Lowered, 0, false);

    BylinePanel = new Panel(ToolPanel);
    BylinePanel->setObjectName(QStringLiteral("BylinePanel"));
    BylinePanel->setFont(arial());
    BylinePanel->setFontColor(QColor(0, 0, 128));
    BylinePanel->setBevel(Panel::Bevel::Lowered, 0, false);
    BylinePanel->setCaption(QStringLiteral("an Palimphrase puzzle"));
    BylinePanel->setWordWrap(false);

    InfoBox = new Panel(Client);
    InfoBox->setObjectName(QStringLiteral("InfoBox"));
    InfoBox->setBevel(Panel::Bevel::Lowered, 0, true);
    InfoBox->setFont(arial(true));
    InfoBox->setFontColor(QColor(128, 0, 0));
    InfoBox->resize(169, 89);
    InfoBox->hide();

    OpenPuzzleDlg.defaultExt = QStringLiteral("PLX");
    OpenPuzzleDlg.filter = QStringLiteral("Palimphrase(*.PLX)|*.PLX");

    Timer1 = new Timer(this);
    Timer1->setInterval(25);
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer1->setEnabled(true);
}

// LazyControl calls this for ClueList, so it must not be touched before createControls has made
// ToolPanel and ExtraPanel. The list is returned empty and hidden.
QListWidget* TPalimphrase::makeClueList()
{
    auto* list = new QListWidget(ToolPanel);
    list->setObjectName(QStringLiteral("ClueList"));
    QFont clueFont(QStringLiteral("Times New Roman"));
    clueFont.setPixelSize(16);
    clueFont.setBold(true);
    list->setFont(clueFont);
    list->setItemDelegate(new ClueItemDelegate(list));
    // Lets the list measure one line and take the others to be alike, which relies on the fixed
    // height that ClueItemDelegate gives.
    list->setUniformItemSizes(true);
    // Only a click gives the list the focus; the Tab key passes over it.
    list->setFocusPolicy(Qt::ClickFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette lp = list->palette();
    lp.setColor(QPalette::Base, Qt::white);
    lp.setColor(QPalette::Text, Qt::black);
    list->setPalette(lp);
    list->hide();
    // Where it stood when it was made with the other controls.
    list->stackUnder(ExtraPanel);
    // What FormCreate and connectInput give the other controls.
    list->setCursor(Qt::PointingHandCursor);
    connect(list, &QListWidget::itemClicked, this, [this] { guardEvent([this] { ClueListClick(); }); });
    return list;
}

// Makes a menu item whose hint is kept as its status tip, where the hover connections in
// createMenu find it. An empty key sequence means no shortcut, and a null handler leaves the item
// without an action of its own.
QAction* TPalimphrase::addItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                               const QKeySequence& shortcut, void (TPalimphrase::*handler)())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setStatusTip(hint);
    a->setShortcut(shortcut);
    // The shortcut also works while another window of the program is active, unless a modal one
    // blocks it.
    a->setShortcutContext(Qt::ApplicationShortcut);
    // An exception must not travel through Qt's signal delivery, so each handler runs inside
    // guardEvent.
    if (handler)
        connect(a, &QAction::triggered, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
    return a;
}

// Fills the three menus from left to right; the order of the calls is the order on screen.
// Construct1 is a submenu of Puzzle1, so its items are added to it and not to the menu around it.
void TPalimphrase::createMenu()
{
    QMenuBar* bar = menuBar();
    Puzzle1 = bar->addMenu(QStringLiteral("&Puzzle"));
    Solve1 = addItem(Puzzle1, QStringLiteral("Solve1"), QStringLiteral("&Solve..."), {}, {},
                     &TPalimphrase::Solve1Click);
    Construct1 = Puzzle1->addMenu(QStringLiteral("&Construct"));
    New1 = addItem(Construct1, QStringLiteral("New1"), QStringLiteral("&New..."), {}, {}, &TPalimphrase::New1Click);
    NewFromQuotation1 = addItem(
        Construct1, QStringLiteral("NewFromQuotation1"), QStringLiteral("New from a Quo&tation..."),
        QStringLiteral("Start a puzzle from a quotation of the collection"), {}, &TPalimphrase::NewFromQuotation1Click);
    Open1 = addItem(Construct1, QStringLiteral("Open1"), QStringLiteral("&Open..."), {}, {},
                    &TPalimphrase::Open1Click);
    EditQuotation1 = addItem(Construct1, QStringLiteral("EditQuotation1"), QStringLiteral("Edit &Quotation..."),
                             QStringLiteral("Correct the quotation and the acrostic, keeping the answers"), {},
                             &TPalimphrase::EditQuotation1Click);
    Import1 = addItem(Construct1, QStringLiteral("Import1"), QStringLiteral("&Import..."),
                      QStringLiteral("Make a puzzle from an ipuz acrostic"), {}, &TPalimphrase::Import1Click);
    Construct1->addSeparator();
    DraftDefinitions1 = addItem(Construct1, QStringLiteral("DraftDefinitions1"), QStringLiteral("&Draft Definitions"),
                                QStringLiteral("A definition for every complete answer that has none"), {},
                                &TPalimphrase::DraftDefinitions1Click);
    UndoDefinitions1 = addItem(Construct1, QStringLiteral("UndoDefinitions1"), QStringLiteral("&Undo Definitions"),
                               QStringLiteral("Take back the definitions drafted last"), {},
                               &TPalimphrase::UndoDefinitions1Click);
    MakePuzzle1 = addItem(Construct1, QStringLiteral("MakePuzzle1"), QStringLiteral("&Make Puzzle"),
                          QStringLiteral("Autofill, drafted definitions and the health check in one go"), {},
                          &TPalimphrase::MakePuzzle1Click);
    Puzzle1->addSeparator();
    Save1 = addItem(Puzzle1, QStringLiteral("Save1"), QStringLiteral("Sa&ve"), QStringLiteral("Save work so far"),
                    QKeySequence(Qt::CTRL | Qt::Key_S), &TPalimphrase::Save1Click);
    Puzzle1->addSeparator();
    Print1 = addItem(Puzzle1, QStringLiteral("Print1"), QStringLiteral("&Print..."),
                     QStringLiteral("Print acrostic puzzle"), QKeySequence(Qt::CTRL | Qt::Key_P),
                     &TPalimphrase::Print1Click);
    Export1 = addItem(Puzzle1, QStringLiteral("Export1"), QStringLiteral("&Export..."),
                      QStringLiteral("Save as ipuz, text or a web page"), {}, &TPalimphrase::Export1Click);
    PrinterSetup1 = addItem(Puzzle1, QStringLiteral("PrinterSetup1"), QStringLiteral("P&rinter Setup..."),
                            QStringLiteral("Change printer settings"), {}, &TPalimphrase::PrinterSetup1Click);
    Puzzle1->addSeparator();
    Exit1 = addItem(Puzzle1, QStringLiteral("Exit1"), QStringLiteral("E&xit"), QStringLiteral("Quit Palimphrase"),
                    QKeySequence(Qt::ALT | Qt::Key_F4), &TPalimphrase::Exit1Click);

    Options1 = bar->addMenu(QStringLiteral("&Options"));
    Dictionary1 = addItem(Options1, QStringLiteral("Dictionary1"), QStringLiteral("&Dictionary"),
                          QStringLiteral("Launch linked dictionary"), QKeySequence(Qt::CTRL | Qt::Key_D),
                          &TPalimphrase::Dictionary1Click);
    Options1->addSeparator();
    ScorePuzzle1 = addItem(Options1, QStringLiteral("ScorePuzzle1"), QStringLiteral("&Score Puzzle..."),
                           QStringLiteral("Check your solution"), {}, &TPalimphrase::ScorePuzzle1Click);
    ReverttoSaved1 = addItem(Options1, QStringLiteral("ReverttoSaved1"), QStringLiteral("&Revert to Saved"),
                             QStringLiteral("Undo all unsaved work"), {}, &TPalimphrase::ReverttoSaved1Click);
    ConstructionAssistant1 = addItem(Options1, QStringLiteral("ConstructionAssistant1"),
                                     QStringLiteral("Construction &Assistant..."),
                                     QStringLiteral("Letter pool, words and autofill"), {},
                                     &TPalimphrase::ConstructionAssistant1Click);
    // Qt flips the check mark before it emits triggered, so the handler already finds the new
    // state.
    ConstructionAssistant1->setCheckable(true);
    Options1->addSeparator();
    Preferences1 = addItem(Options1, QStringLiteral("Preferences1"), QStringLiteral("&Preferences..."),
                           QStringLiteral("Change your settings"), {}, &TPalimphrase::Preferences1Click);

    Help1 = bar->addMenu(QStringLiteral("&Help"));
    Contents1 = addItem(Help1, QStringLiteral("Contents1"), QStringLiteral("&Contents"),
                        QStringLiteral("On-line Help"), {}, &TPalimphrase::OnHelpClick);
    Help1->addSeparator();
    About1 = addItem(Help1, QStringLiteral("About1"), QStringLiteral("&About..."),
                     QStringLiteral("Version information"), {}, &TPalimphrase::About1Click);

    // The window starts without a puzzle, so the items from here to the end of the loop below
    // begin disabled and stay so until other code enables them. Solve, New, Open and Import stay
    // enabled, as they are the ways to get a puzzle.
    Save1->setEnabled(false);
    Print1->setEnabled(false);
    Export1->setEnabled(false);
    ScorePuzzle1->setEnabled(false);
    ReverttoSaved1->setEnabled(false);
    ConstructionAssistant1->setEnabled(false);
    EditQuotation1->setEnabled(false);
    for (QAction* a : {DraftDefinitions1, UndoDefinitions1, MakePuzzle1})
        a->setEnabled(false);

    // An item without a status tip passes an empty hint and so clears the one before it.
    // Construct1 is listed beside the top menus because a submenu emits its own aboutToHide.
    for (QMenu* m : {Puzzle1, Construct1, Options1, Help1}) {
        connect(m, &QMenu::hovered, this, [this](QAction* a) { ApplicationHint(a->statusTip()); });
        connect(m, &QMenu::aboutToHide, this, [this] { ApplicationHint(QString()); });
    }
}

// Keeps the text on the control itself as a dynamic property, so that one filter in the window
// serves all the controls and needs no table of them.
void TPalimphrase::setHint(QObject* control, const QString& hint)
{
    control->setProperty("hint", hint);
    control->installEventFilter(this);
}

// Only watches the mouse come and go: the event is passed on to the base class and still reaches
// the control. An object without a "hint" property yields an empty string, which clears the hint.
bool TPalimphrase::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Enter)
        ApplicationHint(watched->property("hint").toString());
    else if (e->type() == QEvent::Leave)
        ApplicationHint(QString());
    return QMainWindow::eventFilter(watched, e);
}

void TPalimphrase::ApplicationHint(const QString& hint)
{
    // currentHint_ mirrors what ExtraPanel was last given from here, so a repeated hint does not
    // touch the panel. It starts empty, so clearing before the first hint does nothing either.
    if (hint == currentHint_)
        return;
    currentHint_ = hint;
    ExtraPanel->setCaption(hint);
}

// Runs once, at the end of the constructor. The order matters: the state is reset before a puzzle
// can be read, and the cell size is set before the geometry that is computed from it.
void TPalimphrase::FormCreate()
{
    // No puzzle yet, nothing changed, and sounds on until the settings say otherwise.
    PuzzleMode = NoPuzzle;
    // Columns and rows count from 1, so 0 stands for no cell.
    cursorCol = 0;
    cursorRow = 0;
    puzzleModified = false;
    // A value that holds until the settings are read further down; there a missing entry keeps
    // sounds on, and a number other than 1 turns them off.
    soundsOn = true;
    // The settings file sits beside the program, whatever the case of its name.
    settings = std::make_unique<IniFile>(findCaseInsensitive(IniFile::pathForProgram(program().path)));
    // Cells are sized so that 23 rows fill the screen below the menu.
    const SystemMetrics& sm = systemMetrics();
    // Set before the placing below, since each position and height from here on is worked out from
    // it.
    cellSize = std::int16_t(cellSizeFor(sm));
    // InfoBox centred across the screen, over the grid.
    InfoBox->move((sm.cxScreen - InfoBox->width()) / 2, 5 * cellSize);
    // The grid takes the full width and 12 rows of cells.
    GridImage->setGeometry(3, 3, sm.cxFullScreen - 6, 12 * cellSize);
    // The acrostic strip goes just under the grid.
    AcrosticPanel->setGeometry(3, GridImage->height() + 6, GridImage->width(), cellSize + 6);
    // With 46 pixel cells the grid is 12 * 46 = 552 high, so AcrosticPanel starts at 558 and is 52
    // high, which leaves 3 pixels above and below this box. The answer strip then starts at 558 +
    // 52 + 3 = 613.
    AcrosticInputBox->setGeometry(3, 3, AcrosticPanel->width() - 6, cellSize);
    // The answer strip goes under the acrostic strip.
    AcrosticPanel2->setGeometry(3, AcrosticPanel->y() + AcrosticPanel->height() + 3, AcrosticPanel->width(),
                                AcrosticPanel->height());
    AcrosticInputBox2->setGeometry(3, 3, AcrosticPanel2->width() - 6, cellSize);
    // The clickable panels and buttons show the pointing hand; the clue
    // list gets its cursor when it is made.
    for (QWidget* w : std::initializer_list<QWidget*>{ExtraPanel, BylinePanel, CheatBtn, UpdateBtn,
                                                      AcrosticBtn, GridBtn, SpillBtn, AutoclueBtn})
        w->setCursor(Qt::PointingHandCursor);
    // ExtraPanel shows the hints: the menus and controls report them to ApplicationHint.
    // The grid and the strips letter in bold System.
    Font gridFont;
    gridFont.name = QStringLiteral("System");
    gridFont.size = 10;
    gridFont.bold = true;
    for (PaintBox* box : {GridImage, AcrosticInputBox, AcrosticInputBox2})
        box->canvas().font = gridFont;
    // Sounds stay on unless the settings turn them off.
    soundsOn = settings->readInteger(SettingsKeys::PalimpWin, SettingsKeys::SoundCard, 1) == 1;
    // A puzzle named on the command line opens for constructing; otherwise the logo shows.
    const QStringList& args = program().arguments;
    // Only the first argument is looked at. A refused name is not read at all, and the window
    // starts with the logo as it does without arguments.
    if (!args.isEmpty() && RefusedFileName(args.first())) {
        showLaunchLogo();
    } else if (!args.isEmpty()) {
        // guardEvent does not let the error out, so this flag is what tells the code after it
        // whether the file was read.
        bool loaded = false;
        guardEvent([&] {
            // Tested before the dialog is given the name; the error thrown here ends the lambda
            // with loaded still false, so the logo appears.
            if (!OpenDialog::fits(args.first()))
                throw AppError(OpenDialog::tooLongMessage());
            OpenPuzzleDlg.setFileName(args.first());
            ReadPuzzleFile(OpenPuzzleDlg.fileName());
            // Set as soon as the puzzle is in memory and before the layout, so that an error in
            // the layout does not put the logo over a puzzle that was read. A failed read skips
            // the change of mode as well.
            loaded = true;
            PuzzleMode = PendingOpen;
            ApplyConstructLayout(EditingAcrostic);
        });
        // A puzzle that could not be read leaves the program as if started without one.
        if (!loaded)
            showLaunchLogo();
    } else {
        showLaunchLogo();
    }
}

// Can be called again: the picture is drawn the first time only and kept in the label.
void TPalimphrase::showLaunchLogo()
{
    const SystemMetrics& sm = systemMetrics();
    // Centred across, but 50 pixels above the middle: on a screen 1080 high the top is at (1080 -
    // 305) / 2 = 387, where the logo's own height of 205 would give 437.
    LaunchLogo->move((sm.cxScreen - LaunchLogo->width()) / 2, (sm.cyScreen - 305) / 2);
    if (LogoBMP->pixmap().isNull())
        LogoBMP->setPixmap(logoPicture(LogoBMP->size()));
    LaunchLogo->show();
}

// Switches the timer off at its first tick, so the 25 ms interval passes only once unless the
// timer is enabled again.
void TPalimphrase::Timer1Timer()
{
    Timer1->setEnabled(false);
}

void TPalimphrase::About1Click()
{
    AboutBox->ShowModal();
}

void TPalimphrase::closeEvent(QCloseEvent* e)
{
    // Starts as false so that an error in FormClose keeps the window open; it closes only when
    // FormClose has run to its end and agreed.
    bool mayClose = false;
    guardEvent([&] { mayClose = FormClose(); });
    if (mayClose)
        e->accept();
    else
        e->ignore();
}
