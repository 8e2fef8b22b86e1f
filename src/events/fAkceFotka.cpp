/*
 * Shows one event's photos both as a database-backed list and as an icon-mode thumbnail view, with
 * the selected photo's description, file, size, resolution and a scaled preview. Prepare reads the
 * event's caption and photo folder, and Refresh reloads the rows from ak_fotky_all; selecting a
 * row runs rowSelected, which loads the photo's detail and draws it through showPicture. List rows
 * and thumbnails are matched by position, and each side selects the other only when the rows
 * differ, so neither echoes back. Stored paths go through the uFotkyAkce helpers, relative to
 * m_folder where possible. Saving, adding, removing and drag-reordering each call a stored
 * procedure and then Refresh.
 */
#include "events/fAkceFotka.h"
#include "ui_fAkceFotka.h"

#include "core/uDialogs.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "db/Win1250.h"
#include "db/uDB_FB.h"
#include "events/fFotkaFullscreen.h"
#include "events/uFotkyAkce.h"
#include "resources/Images.h"
#include "ui/uGUI.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {

// Registry value, under the project's key, that holds the width of the list pane of the splitter.
const QString kSplitter = QStringLiteral("fotky_splitter");

QString regKey()
{
    // With no project open the key is empty, and hideEvent then writes nothing.
    return Project() ? Project()->RegKey : QString();
}

// A thumbnail of at most 200 x 200 pixels, read scaled (large photos are never decoded whole).
QIcon thumbnail(const QString& file)
{
    // The reader is asked for the size first so the image can be decoded already scaled.
    QImageReader reader(file);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(200, 200, Qt::KeepAspectRatio));
    // An unreadable or missing file gives a null image, and the icon stays a fully transparent 200
    // x 200 square.
    const QImage image = reader.read();
    QPixmap room(200, 200);
    room.fill(Qt::transparent);
    if (!image.isNull()) {
        QPainter painter(&room);
        // Centred horizontally and aligned to the bottom edge, so a 200 x 150 image is drawn at
        // (0, 50).
        painter.drawImage((200 - image.width()) / 2, 200 - image.height(), image); // the title right below
    }
    return QIcon(room);
}

} // namespace

TfrmAkceFotka::TfrmAkceFotka(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmAkceFotka>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAkceFotka"));
    SetHelpFile(QStringLiteral("a_fotografie"));
    ui->lblNadpis->SetIcon(OutlookIcon(6));

    // The actions are shared by the buttons, the context menus of both views and the list's detail
    // and delete hooks.
    actNovy = NewAction(this, QStringLiteral("actNovy"), QStringLiteral("&Přidat"), QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("new"));
    actNovy->setToolTip(QStringLiteral("Přidat fotografii z disku"));
    actSmazat = NewAction(this, QStringLiteral("actSmazat"), QStringLiteral("&Smazat"), {}, QStringLiteral("delete"));
    actFullScreen = NewAction(this, QStringLiteral("actFullScreen"), QStringLiteral("Celá obrazovka"));
    actSouborNajit = NewAction(this, QStringLiteral("actSouborNajit"), QStringLiteral("Soubor ..."));
    actAsoc = NewAction(this, QStringLiteral("actAsoc"), QStringLiteral("Přiřazený program"));
    connect(actNovy, &QAction::triggered, this, &TfrmAkceFotka::pridat);
    connect(actSmazat, &QAction::triggered, this, &TfrmAkceFotka::RemoveSelected);
    connect(actFullScreen, &QAction::triggered, this, &TfrmAkceFotka::fullScreen);
    connect(actSouborNajit, &QAction::triggered, this, &TfrmAkceFotka::souborNajit);
    connect(actAsoc, &QAction::triggered, this, &TfrmAkceFotka::asoc);
    ui->cmdPridat->setDefaultAction(actNovy);
    ui->cmdSmazat->setDefaultAction(actSmazat);
    ui->cmdFullscreen->setDefaultAction(actFullScreen);
    // "..." beside the file; the action with its caption serves the menus.
    ui->cmdSouborNajit->setText(QStringLiteral("..."));
    ui->cmdSouborNajit->setToolTip(actSouborNajit->text());
    // The "..." button is not bound to the action as its default action, so it triggers the action
    // by hand.
    connect(ui->cmdSouborNajit, &QToolButton::clicked, actSouborNajit, &QAction::trigger);
    // Keeps the button's enabled state in step with the action, which enableActions switches.
    connect(actSouborNajit, &QAction::changed, this, [this] { ui->cmdSouborNajit->setEnabled(actSouborNajit->isEnabled()); });
    for (QToolButton* b : {ui->cmdPridat, ui->cmdSmazat, ui->cmdFullscreen})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(ui->cmdUlozit, &QPushButton::clicked, this, &TfrmAkceFotka::ulozit);
    // Closing returns mrOK but stores nothing; edits reach the database only through cmdUlozit.
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrOK); });

    TSListViewDB* list = ui->lstFotky;
    list->setObjectName(QStringLiteral("lstFotky"));
    // Nineteen empty icons followed by ListIcon(19) put that icon at index 19, the index every row
    // is given below.
    list->SetImages(QList<QIcon>(19) << ListIcon(19));
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DisplayName");
    // Sorting is off and the sort fields are empty, so rows keep the order of the procedure, the
    // same order BuildThumbnails uses, which keeps positions matching.
    list->Sort = false;
    list->SetColumns({{QStringLiteral("Popis"), 200, QStringLiteral("DisplayName")}, {QStringLiteral("Soubor"), 260, QStringLiteral("Cesta")}});
    list->SortFields = {QString(), QString()};
    list->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(19); };
    list->Act_Detail = actFullScreen;
    list->Act_Delete = actSmazat;
    // Mouse events arrive at the viewport, not at the list itself; eventFilter turns them into
    // drag-reordering.
    list->viewport()->installEventFilter(this);
    connect(list, &TSListView::SelectItem, this, [this](int) { rowSelected(); });

    ui->thbFotky->setViewMode(QListView::IconMode);
    ui->thbFotky->setIconSize(QSize(200, 200));
    ui->thbFotky->setSpacing(4);
    ui->thbFotky->setMovement(QListView::Static);
    ui->thbFotky->setResizeMode(QListView::Adjust);
    ui->thbFotky->setWrapping(true);
    ui->thbFotky->setUniformItemSizes(true);
    ui->thbFotky->setWordWrap(true);
    ui->thbFotky->installEventFilter(this);
    connect(ui->thbFotky, &QListWidget::currentRowChanged, this, [this](int row) {
        // Ignores -1 (the view cleared), rows the list does not have, and the row already
        // selected, which would otherwise reload the same detail.
        if (row >= 0 && row < ui->lstFotky->Count() && ui->lstFotky->SelectedIndex() != row)
            ui->lstFotky->SelectRow(row);
    });
    connect(ui->thbFotky, &QListWidget::itemDoubleClicked, this, [this] { fullScreen(); });
    ui->prgFotky->hide();

    // Both views get the same context menu, built from the form's actions.
    for (QWidget* w : {static_cast<QWidget*>(list), static_cast<QWidget*>(ui->thbFotky)}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addActions({actFullScreen, actAsoc, actSouborNajit, actSmazat});
    }
    ui->imgFotka->installEventFilter(this);
    // Every tab change reloads; the thumbnails are built only while their page is current.
    connect(ui->pgFotky, &QTabWidget::currentChanged, this, [this] { Refresh(); });
}

TfrmAkceFotka::~TfrmAkceFotka() = default;

int TfrmAkceFotka::ShowPhotos(qint64 eventId)
{
    Prepare(eventId);
    showMaximized();
    return ShowModal();
}

void TfrmAkceFotka::Prepare(qint64 eventId)
{
    m_eventId = eventId;
    {
        // Blocked so that switching to the list page does not run a Refresh before the event's
        // folder has been read.
        const QSignalBlocker block(ui->pgFotky);
        ui->pgFotky->setCurrentWidget(ui->tabSeznam);
    }
    // At least 250 pixels, 300 when nothing is stored; on a 1000-pixel form that gives {300, 700},
    // and the second pane keeps at least 1 pixel on a narrower form.
    const int width = std::max(250, RegReadInt(regKey(), kSplitter, 300));
    ui->splFotky->setSizes({width, std::max(1, this->width() - width)});
    ui->thbFotky->clear();
    auto q = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {eventId}, {}, true);
    if (q->Fetch()) {
        ui->lblNadpis->SetCaption(q->GetText(QStringLiteral("DisplayName")));
        // If the event is not found, the caption and m_folder keep what an earlier call left.
        m_folder = NormalizedPhotoPath(q->GetText(QStringLiteral("Fotky")));
    }
    // Released before Refresh opens further queries.
    q.reset();
    Refresh();
}

void TfrmAkceFotka::hideEvent(QHideEvent* event)
{
    const QList<int> sizes = ui->splFotky->sizes();
    // A collapsed pane (width 0) is not stored.
    if (!sizes.isEmpty() && sizes.first() > 0 && !regKey().isEmpty())
        RegWrite(regKey(), kSplitter, sizes.first());
    TSForm::hideEvent(event);
}

void TfrmAkceFotka::enableActions(bool on)
{
    for (QAction* a : {actFullScreen, actSouborNajit, actAsoc, actSmazat})
        a->setEnabled(on);
    ui->cmdUlozit->setEnabled(on);
}

void TfrmAkceFotka::Refresh()
{
    // Everything tied to a selection is cleared and disabled first; only rowSelected re-enables it
    // once a photo is found.
    enableActions(false);
    ui->txtPopis->clear();
    ui->txtSoubor->clear();
    ui->lblVelikost->clear();
    ui->lblRozliseni->clear();
    ui->imgFotka->clear();
    m_shownFile.clear();
    ui->imgFotka->hide();
    ui->lstFotky->OpenResult(xProcCall(QStringLiteral("ak_fotky_all"), {m_eventId}, {}, true));
    // On the list page the thumbnail view is left as it was.
    if (ui->pgFotky->currentWidget() == ui->tabNahledy)
        BuildThumbnails();
    if (ui->lstFotky->SelectedIndex() >= 0)
        rowSelected();
}

void TfrmAkceFotka::rowSelected()
{
    const qint64 id = ui->lstFotky->SelectedID();
    // An ID of 0 means no row is selected.
    if (id == 0)
        return;
    auto q = xProcCall(QStringLiteral("ak_fotky_detail"), {id}, {}, true);
    if (!q->Fetch())
        return;
    ui->txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
    // Kept as stored (relative or absolute), only trimmed and with forward slashes; showPicture
    // resolves it.
    const QString stored = NormalizedPhotoPath(q->GetText(QStringLiteral("Cesta")));
    q.reset();
    ui->txtSoubor->setText(stored);
    showPicture(stored);
    enableActions(true);
    const int row = ui->lstFotky->SelectedIndex();
    // The thumbnails may be fewer than the rows or not built at all; the blocker stops
    // currentRowChanged from selecting the list row again.
    if (row < ui->thbFotky->count() && ui->thbFotky->currentRow() != row) {
        const QSignalBlocker block(ui->thbFotky);
        ui->thbFotky->setCurrentRow(row);
    }
}

void TfrmAkceFotka::showPicture(const QString& stored)
{
    // A stored path that does not resolve to an existing file shows the default unknown picture.
    m_shownFile = ResolvePhotoPath(m_folder, stored, UnknownPhotoPath());
    QImageReader reader(m_shownFile);
    const QSize size = reader.size();
    // For example "4000 x 3000 bodů"; empty when the file cannot be read.
    ui->lblRozliseni->setText(size.isValid() ? QStringLiteral("%1 x %2 bodů").arg(size.width()).arg(size.height()) : QString());
    const QFileInfo info(m_shownFile);
    // Whole kilobytes by integer division with Czech digit grouping, so 2 500 000 bytes shows as 2
    // 441 kB.
    ui->lblVelikost->setText(info.isFile() ? QLocale(QLocale::Czech).toString(info.size() / 1024) + QStringLiteral(" kB") : QString());
    // Before the label has been laid out its size is empty, and a 280 x 280 box is used instead.
    const QSize room = ui->imgFotka->size().isEmpty() ? QSize(280, 280) : ui->imgFotka->size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    ui->imgFotka->setPixmap(QPixmap::fromImage(image));
    ui->imgFotka->show();
}

void TfrmAkceFotka::resizeEvent(QResizeEvent* event)
{
    TSForm::resizeEvent(event);
    // Redrawn from the file field, so a file chosen but not yet saved stays the one shown at the
    // new size.
    if (!m_shownFile.isEmpty())
        showPicture(ui->txtSoubor->text());
}

void TfrmAkceFotka::ulozit()
{
    const qint64 id = ui->lstFotky->SelectedID();
    if (id == 0)
        return;
    try {
        // Writes the description and file fields as they are in the editors.
        xProcCall(QStringLiteral("ak_fotky_edit"), {id, ui->txtPopis->text(), ui->txtSoubor->text()});
    } catch (const TTalbreckDBException& e) {
        // Only an error of severity 3 is shown to the user and ends the save; any other database
        // error is passed on.
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return;
    }
    // Refresh clears the selection's details, so the saved photo is selected again by its ID.
    Refresh();
    ui->lstFotky->SelectID(id);
}

void TfrmAkceFotka::pridat()
{
    const QStringList files = OpenFilesDialog(this, QStringLiteral("Přidat fotografie z disku"), m_folder,
                                              QStringLiteral("Fotografie JPEG (*.jpg *.jpeg *.JPG *.JPEG)"));
    if (!files.isEmpty())
        AddFiles(files);
}

void TfrmAkceFotka::AddFiles(const QStringList& files)
{
    QStringList assigned;
    // Column 1 holds the stored path ("Cesta"), normalised the same way as the new paths for
    // comparison.
    for (int row = 0; row < ui->lstFotky->Count(); ++row)
        assigned << NormalizedPhotoPath(ui->lstFotky->Model()->Text(row, 1));
    int counter = 0;
    for (const QString& file : files) {
        // Relative to the event's folder when the file lies inside it, absolute otherwise.
        const QString path = PhotoPathToStore(m_folder, file);
        if (assigned.contains(path)) {
            ShowWarning(QStringLiteral("Vybraná fotografie \"") + path + QStringLiteral("\" je již přiřazena k této akci."));
            // Stops the whole batch; files before this one are already added, files after it are
            // not tried.
            break;
        }
        // Index of the first character that Windows-1250 cannot encode, or negative when all can
        // be encoded.
        const qsizetype bad = Win1250::firstUnencodable(path);
        if (bad >= 0) {
            ShowWarning(QStringLiteral("Fotografii \"") + path + QStringLiteral("\" nelze přiřadit: název obsahuje znak ")
                        + Win1250::describeCharacter(path, bad) + QStringLiteral(", který databáze neuloží. Soubor přejmenujte."));
            break;
        }
        // The counter passes 0, 1, 2, ... for the files added in this call.
        xProcCall(QStringLiteral("ak_fotky_new"), {m_eventId, counter, QFileInfo(file).completeBaseName(), path});
        // Also catches the same file chosen twice in one selection.
        assigned << path;
        ++counter;
    }
    Refresh();
    // Selects the last row, whatever the result of the batch.
    if (ui->lstFotky->Count() > 0) {
        ui->lstFotky->SelectRow(ui->lstFotky->Count() - 1);
        ui->lstFotky->setFocus();
    }
}

void TfrmAkceFotka::RemoveSelected()
{
    const int row = ui->lstFotky->SelectedIndex();
    if (row < 0)
        return;
    if (!Confirm(QStringLiteral("Opravdu chcete odstranit z akce fotografii: „") + ui->lstFotky->Caption(row) + QStringLiteral("“?")))
        return;
    // Removes only the database row; the file on the disk is left alone.
    xProcCall(QStringLiteral("ak_fotky_del"), {ui->lstFotky->ID(row)});
    // The thumbnails may not be built (the list page): only one that is there is removed.
    if (row < ui->thbFotky->count())
        delete ui->thbFotky->takeItem(row);
    Refresh();
}

void TfrmAkceFotka::MovePhoto(qint64 photoId, qint64 targetId)
{
    // Nothing happens without both photos or when a photo is dropped on itself.
    if (photoId == 0 || targetId == 0 || photoId == targetId)
        return;
    xProcCall(QStringLiteral("ak_fotky_poradi"), {photoId, targetId});
    Refresh();
    // Refresh clears the selection, so the moved photo is selected again.
    ui->lstFotky->SelectID(photoId);
}

void TfrmAkceFotka::BuildThumbnails()
{
    auto count = xProcCall(QStringLiteral("ak_fotky_count"), {m_eventId}, {}, true);
    // The count only sets the progress bar's range.
    const int total = count->Fetch() ? static_cast<int>(count->GetInteger(QStringLiteral("Pocet"))) : 0;
    count.reset();
    // A range of at least 0 to 1, so an event with no photos still has a determinate bar.
    ui->prgFotky->setRange(0, std::max(total, 1));
    ui->prgFotky->setValue(0);
    ui->prgFotky->show();
    ui->thbFotky->clear();
    // All rows are read first, so no query stays open while events are processed in the loop
    // below.
    QList<std::pair<QString, QString>> rows;
    {
        auto q = xProcCall(QStringLiteral("ak_fotky_all"), {m_eventId}, {}, true);
        while (q->Fetch())
            rows.append({q->GetText(QStringLiteral("DisplayName")), q->GetText(QStringLiteral("Cesta"))});
    }
    // Processing events can let the form be destroyed; the guard detects that, and the loop then
    // stops.
    const QPointer<TfrmAkceFotka> alive(this);
    for (const auto& [title, path] : rows) {
        auto* item = new QListWidgetItem(thumbnail(ResolvePhotoPath(m_folder, path, UnknownPhotoPath())), title);
        // 200-pixel icon plus room for the wrapped title below it.
        item->setSizeHint(QSize(208, 230));
        ui->thbFotky->addItem(item);
        ui->prgFotky->setValue(ui->prgFotky->value() + 1);
        // Lets the view and the progress bar repaint while thumbnails are read, but keeps user
        // input waiting.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!alive)
            return;
    }
    ui->prgFotky->hide();
    const int row = ui->lstFotky->SelectedIndex();
    // Selects the thumbnail of the selected row, blocked so the list is not reselected.
    if (row >= 0 && row < ui->thbFotky->count()) {
        const QSignalBlocker block(ui->thbFotky);
        ui->thbFotky->setCurrentRow(row);
    }
}

int TfrmAkceFotka::ThumbnailCount() const
{
    return ui->thbFotky->count();
}

void TfrmAkceFotka::souborNajit()
{
    const QString file = OpenFileDialog(this, QStringLiteral("Soubor fotografie"), m_folder, QStringLiteral("Fotografie JPEG (*.jpg *.jpeg *.JPG *.JPEG)"));
    if (file.isEmpty())
        return;
    // Only the field and the preview change; ulozit writes the new file.
    ui->txtSoubor->setText(PhotoPathToStore(m_folder, file));
    showPicture(ui->txtSoubor->text());
}

void TfrmAkceFotka::asoc()
{
    // Opens the shown file, the default picture included, in the program the system associates
    // with it.
    if (!m_shownFile.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_shownFile));
}

void TfrmAkceFotka::fullScreen()
{
    const qint64 id = ui->lstFotky->SelectedID();
    if (id == 0)
        return;
    // A modal window on the stack, starting on the selected photo; control returns when it closes.
    TfrmFotkaFullscreen window(this);
    window.ShowFullscreen(m_eventId, id);
}

bool TfrmAkceFotka::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the preview opens the full-screen view, as does Enter on the thumbnails.
    if (watched == ui->imgFotka && event->type() == QEvent::MouseButtonDblClick) {
        fullScreen();
        return true;
    }
    if (watched == ui->thbFotky && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fullScreen();
            return true;
        }
        // Delete on the thumbnails removes the selected photo, after the same confirmation as in
        // the list.
        if (key == Qt::Key_Delete) {
            RemoveSelected();
            return true;
        }
    }
    const QEvent::Type type = event->type();
    if (watched == ui->lstFotky->viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        // A row dragged and released moves to the row under the pointer, or
        // to the end when it is released below the rows or outside the list.
        // Only a mouse event is one: the viewport gets paint, resize and
        // hover events through the same filter.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            // A left press on a row remembers that row's photo; a press below the rows remembers
            // none.
            if (mouse->button() == Qt::LeftButton) {
                const int row = ui->lstFotky->indexAt(mouse->position().toPoint()).row();
                m_dragId = row >= 0 ? ui->lstFotky->ID(row) : 0;
                m_dragging = false;
            }
            break;
        case QEvent::MouseMove:
            // Only a move with the left button held after a press on a row counts as a drag; a
            // plain click never moves a photo.
            if ((mouse->buttons() & Qt::LeftButton) && m_dragId != 0)
                m_dragging = true;
            break;
        case QEvent::MouseButtonRelease:
            if (m_dragging && m_dragId != 0 && ui->lstFotky->Count() > 0) {
                // For example, a release below the last row gives row -1, and the target is then
                // the last row's photo.
                const int row = ui->lstFotky->indexAt(mouse->position().toPoint()).row();
                const qint64 target = ui->lstFotky->ID(row >= 0 ? row : ui->lstFotky->Count() - 1);
                // The drag state is cleared before MovePhoto, whose Refresh rebuilds the list.
                const qint64 moved = m_dragId;
                m_dragId = 0;
                m_dragging = false;
                MovePhoto(moved, target);
                // The release is consumed so the list does not act on it.
                return true;
            }
            // Any other release ends a possible drag without moving anything.
            m_dragId = 0;
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    return TSForm::eventFilter(watched, event);
}
