/*
 * Builds a dialog that lists every pipe of sizing::AllPipes, one row each, and narrows the list
 * with frontend::FilterPipes as the filter text changes. Each row stores its pipe's index in
 * AllPipes, and both the filtering and SelectedPipe map rows back to pipes through that index. The
 * Use button is enabled only while typing is allowed and a visible row is selected. ApplyFilter,
 * selection changes and SetTypingAllowed all recompute it through UpdateUseButton, and accept and
 * double clicks do nothing while it is disabled. Arrow and page keys typed in the filter box are
 * forwarded to the list.
 */
#include "pipe_sizes_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frontend/pipe_filter.h"

namespace tarnvik::qt {

namespace {

// The row's pipe: its position in AllPipes().
constexpr int kPipeRole = Qt::UserRole;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

enum Column { kStandard, kName, kOutside, kWall, kInner, kColumns };

// Row texts come from the pipe's preformatted strings. The index is stored on the name column, and
// it is read back from that same column.
QTreeWidgetItem* MakeRow(const sizing::PipeSize& pipe, int position) {
    auto* item = new QTreeWidgetItem;
    item->setText(kStandard, FromUtf8(pipe.standard->name));
    item->setText(kName, FromUtf8(pipe.name));
    item->setText(kOutside, FromUtf8(pipe.outsideText));
    item->setText(kWall, FromUtf8(pipe.wallText));
    item->setText(kInner, FromUtf8(pipe.innerText));
    for (const int c : {kOutside, kWall, kInner})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kName, kPipeRole, position);
    return item;
}

}  // namespace

PipeSizesDialog::PipeSizesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("tarnvikPipeSizes"));
    setWindowTitle(QStringLiteral("Pipe sizes"));

    auto* filterLabel = new QLabel(QStringLiteral("&Find a pipe:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("pipeFilter"));
    filter_->setPlaceholderText(QStringLiteral("2\" sch40, DN50 M, NPS 1-1/2 40S, STD …"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    filter_->setAccessibleName(QStringLiteral("Find a pipe"));

    auto* listLabel = new QLabel(QStringLiteral("&Sizes (mm):"), this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("pipeList"));
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({QStringLiteral("Standard"), QStringLiteral("Pipe"),
                            QStringLiteral("Outside diameter"), QStringLiteral("Wall"),
                            QStringLiteral("Inner diameter")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    listLabel->setBuddy(list_);
    // A list reads no name from its label: only the mnemonic comes from it.
    list_->setAccessibleName(QStringLiteral("Pipe sizes"));
    const auto pipes = sizing::AllPipes();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(pipes.size()));
    // Rows are built in AllPipes order, each carrying its position there.
    for (std::size_t i = 0; i < pipes.size(); ++i)
        rows.push_back(MakeRow(pipes[i], static_cast<int>(i)));
    list_->addTopLevelItems(rows);
    for (const int c : {kOutside, kWall, kInner})
        list_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Widths are fitted once, to all rows, before any filtering hides some of them.
    for (int c = 0; c < kColumns; ++c) list_->resizeColumnToContents(c);
    // The names take the room to spare, the numbers stay under their headers.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("pipeStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("pipeRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setTextFormat(Qt::PlainText);
    // The refusal line stays hidden until SetTypingAllowed(false, …) fills it in and shows it.
    refusal_->hide();

    auto* buttons = new QDialogButtonBox(this);
    use_ = buttons->addButton(QStringLiteral("&Use inner diameter"), QDialogButtonBox::AcceptRole);
    use_->setObjectName(QStringLiteral("pipeUse"));
    // As the default button, Use takes Enter pressed in the filter box. accept then ignores it
    // while Use is disabled.
    use_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filterLabel);
    layout->addWidget(filter_);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addWidget(status_);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    resize(620, 460);

    connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateUseButton(); });
    // A double click chooses. (Enter reaches the default button; the
    // list's own "activated" on Enter would choose twice.)
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click on a row while choosing is refused leaves the dialog open, as Enter does.
        if (use_->isEnabled()) accept();
    });
    // Up and down in the filter box move through the list, so the keys
    // need not leave the box.
    filter_->installEventFilter(this);
    // Runs once with the box's initial text, so the rows, the status line and the Use button agree
    // before the first edit.
    ApplyFilter();
}

void PipeSizesDialog::SetTypingAllowed(bool allowed, const QString& whyNot) {
    allowed_ = allowed;
    refusal_->setText(whyNot);
    refusal_->setVisible(!allowed);
    // While choosing is refused, the reason is also the list's accessible description. An allowed
    // state clears it.
    list_->setAccessibleDescription(allowed ? QString() : whyNot);
    UpdateUseButton();
}

const sizing::PipeSize* PipeSizesDialog::SelectedPipe() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // A selected row that the filter hides counts as no choice.
    if (selected.isEmpty() || selected.front()->isHidden()) return nullptr;
    const int at = selected.front()->data(kName, kPipeRole).toInt();
    const auto pipes = sizing::AllPipes();
    // An index outside AllPipes gives null instead of reading past its end.
    if (at < 0 || static_cast<std::size_t>(at) >= pipes.size()) return nullptr;
    return &pipes[static_cast<std::size_t>(at)];
}

void PipeSizesDialog::accept() {
    // Enter with nothing chosen, or while the box takes nothing, keeps
    // the dialog open.
    if (!use_->isEnabled()) return;
    QDialog::accept();
}

bool PipeSizesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // A new key event with the same key and modifiers goes to the list. Returning true
            // keeps the filter box from also handling the key.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(list_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PipeSizesDialog::ApplyFilter() {
    const frontend::PipeFilter shown = frontend::FilterPipes(filter_->text().toStdString());
    const auto pipes = sizing::AllPipes();
    std::vector<bool> visible(pipes.size(), false);
    for (const sizing::PipeSize* pipe : shown.pipes)
        visible[static_cast<std::size_t>(pipe - pipes.data())] = true;
    QTreeWidgetItem* only = nullptr;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const bool show = visible[static_cast<std::size_t>(item->data(kName, kPipeRole).toInt())];
        item->setHidden(!show);
        if (!show && item->isSelected()) item->setSelected(false);
        // only ends up as the single visible row. The first shown row sets it and a second shown
        // row resets it to null. Example: if rows 3 and 7 are shown, only is row 3 after row 3 and
        // null after row 7.
        if (show) only = only == nullptr ? item : nullptr;
    }
    // One pipe left: it is the choice, as the name named it.
    if (shown.pipes.size() == 1 && only) {
        list_->setCurrentItem(only);
        only->setSelected(true);
        list_->scrollToItem(only);
    }

    QString status;
    if (shown.exact) {
        // An exact result is read from its first pipe, so an exact result must hold at least one
        // pipe.
        const sizing::PipeSize& p = *shown.pipes.front();
        status = FromUtf8(p.name) + QStringLiteral(": inner diameter ") + FromUtf8(p.innerText) +
                 QStringLiteral(" mm");
    } else {
        const auto n = static_cast<qsizetype>(shown.pipes.size());
        // Example: 0 gives "no sizes", 1 gives "1 size" and 9 gives "9 sizes".
        const QString count = n == 0   ? QStringLiteral("no sizes")
                              : n == 1 ? QStringLiteral("1 size")
                                       : QStringLiteral("%1 sizes").arg(n);
        if (shown.note.empty()) {
            status = count;
        } else {
            // "The pipe "2 inch" is ambiguous; add the schedule or series: 9 sizes."
            status = FromUtf8(shown.note);
            // With no sizes the note stands alone, so it never ends in ": no sizes".
            if (n > 0) status += QStringLiteral(": ") + count;
        }
        // status is never empty here, because both count and a non-empty note have text. Example:
        // "no sizes" becomes "No sizes.".
        status[0] = status[0].toUpper();
        status += QLatin1Char('.');
    }
    status_->setText(status);
    // Filtering may hide the selected row or select the only remaining one, so the button is
    // checked again.
    UpdateUseButton();
}

void PipeSizesDialog::UpdateUseButton() {
    use_->setEnabled(allowed_ && SelectedPipe() != nullptr);
}

}  // namespace tarnvik::qt
