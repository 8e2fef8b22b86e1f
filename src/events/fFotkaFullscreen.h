#pragma once

#include "ui/SForm.h"

#include <QList>
#include <QPixmap>

class QLabel;
class QPushButton;

// The photos of an event one at a time on a black borderless window: Space,
// Page Down, the left button and the wheel towards the user go to the next
// photo, Page Up, the right button and the wheel away to the previous one
// (both wrapping around), Home and End to the first and the last; Esc,
// Enter, "X" and a double click close it.
class TfrmFotkaFullscreen : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmFotkaFullscreen(QWidget* parent = nullptr);

    // Reads the event's photos and stands on the given one, without showing the window.
    void Prepare(qint64 eventId, qint64 photoId);
    int ShowFullscreen(qint64 eventId, qint64 photoId);

    void Next();
    void Previous();
    void First();
    void Last();
    int Index() const { return m_index; }
    int Count() const { return static_cast<int>(m_ids.size()); }
    QString ShownFile() const { return m_file; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_();
    void scalePicture();

    QList<qint64> m_ids;
    int m_index = 0;
    QString m_folder;
    QString m_file;
    QPixmap m_picture;
    QLabel* imgFotka;
    QLabel* lblNazev;
    QLabel* lblPoradi;
    QPushButton* cmdZavrit;
};
