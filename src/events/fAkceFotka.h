#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmAkceFotka; }
class QAction;

// "Fotografie": the photos of one event as a list and as thumbnails, the
// selected picture with its file data; photos are added, described, given
// another file, reordered by dragging and removed (the files stay on the
// disk). Thumbnails and list rows correspond by position.
class TfrmAkceFotka : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmAkceFotka(QWidget* parent = nullptr);
    ~TfrmAkceFotka() override;

    // Prepare, then show modally.
    int ShowPhotos(qint64 eventId);
    // Reads the event and its photos without showing the window.
    void Prepare(qint64 eventId);
    void Refresh();
    // Adds the files in order; stops at one already assigned to the event or
    // whose name the database cannot hold (with a warning), keeping those
    // added before it. Selects the last row.
    void AddFiles(const QStringList& files);
    // Asks, removes the selected photo and refreshes.
    void RemoveSelected();
    // Moves a photo to the place of another one, then refreshes.
    void MovePhoto(qint64 photoId, qint64 targetId);
    void BuildThumbnails();
    int ThumbnailCount() const;
    QString Folder() const { return m_folder; }
    // The file the selected photo is shown from (the default picture when missing).
    QString ShownFile() const { return m_shownFile; }

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowSelected();
    void showPicture(const QString& stored);
    void ulozit();
    void pridat();
    void souborNajit();
    void asoc();
    void fullScreen();
    void enableActions(bool on);

    std::unique_ptr<Ui::TfrmAkceFotka> ui;
    QAction* actNovy;
    QAction* actSmazat;
    QAction* actFullScreen;
    QAction* actSouborNajit;
    QAction* actAsoc;
    qint64 m_eventId = 0;
    QString m_folder;
    QString m_shownFile;
    qint64 m_dragId = 0;
    bool m_dragging = false;
};
