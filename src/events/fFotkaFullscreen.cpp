/*
 * Shows an event's photos one at a time on a black window whose layout is built in code: a top row
 * with the description, the position and a close button, and a picture label below. Prepare reads
 * the event's photo folder and the ordered photo IDs, then show_ loads the current photo's detail
 * and file, and scalePicture fits the loaded pixmap to the label. Navigation changes m_index,
 * wrapping at both ends for next and previous, and calls show_ again; every navigation does
 * nothing when there are no photos.
 */
#include "events/fFotkaFullscreen.h"

#include "db/uDB_FB.h"
#include "events/uFotkyAkce.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

TfrmFotkaFullscreen::TfrmFotkaFullscreen(QWidget* parent)
    : TSForm(parent)
{
    setObjectName(QStringLiteral("frmFotkaFullscreen"));
    setWindowTitle(QStringLiteral("Fotografie"));
    SetHelpFile(QStringLiteral("a_fotografie"));
    // The palette sets the same black background as the style sheet.
    setStyleSheet(QStringLiteral("TfrmFotkaFullscreen { background: black; } QLabel { color: white; }"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    lblNazev = new QLabel(this);
    lblNazev->setObjectName(QStringLiteral("lblNazev"));
    lblPoradi = new QLabel(this);
    lblPoradi->setObjectName(QStringLiteral("lblPoradi"));
    cmdZavrit = new QPushButton(QStringLiteral("X"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setFixedSize(24, 24);
    // Without focus the button cannot take Space or Enter, so those keys reach keyPressEvent.
    cmdZavrit->setFocusPolicy(Qt::NoFocus);
    top->addWidget(lblNazev);
    top->addStretch(1);
    top->addWidget(lblPoradi);
    top->addSpacing(30);
    top->addWidget(cmdZavrit);
    layout->addLayout(top);
    imgFotka = new QLabel(this);
    imgFotka->setObjectName(QStringLiteral("imgFotka"));
    imgFotka->setAlignment(Qt::AlignCenter);
    // An ignored size policy keeps a large pixmap from enlarging the layout or the window.
    imgFotka->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Clicks pass through the picture to the form's mouse handlers.
    imgFotka->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(imgFotka, 1);
    connect(cmdZavrit, &QPushButton::clicked, this, [this] { done(mrOK); });
}

void TfrmFotkaFullscreen::Prepare(qint64 eventId, qint64 photoId)
{
    m_ids.clear();
    m_index = 0;
    auto detail = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {eventId}, {}, true);
    // An event without a folder, or one not found, uses the common photo directory.
    m_folder = detail->Fetch() ? NormalizedPhotoPath(detail->GetText(QStringLiteral("Fotky"))) : QString();
    detail.reset();
    if (m_folder.isEmpty())
        m_folder = EventPhotoDir();
    auto q = xProcCall(QStringLiteral("ak_fotky_all"), {eventId}, {}, true);
    while (q->Fetch())
        m_ids << q->GetInteger(QStringLiteral("ID"));
    q.reset();
    // A photo ID not in the list (indexOf gives -1) starts on the first photo.
    m_index = std::max(0, static_cast<int>(m_ids.indexOf(photoId)));
    show_();
}

int TfrmFotkaFullscreen::ShowFullscreen(qint64 eventId, qint64 photoId)
{
    Prepare(eventId, photoId);
    setWindowFlag(Qt::FramelessWindowHint, true);
    showFullScreen();
    return ShowModal();
}

void TfrmFotkaFullscreen::show_()
{
    // With no photos everything is cleared, including the kept picture.
    if (m_ids.isEmpty()) {
        lblNazev->clear();
        lblPoradi->clear();
        m_file.clear();
        m_picture = QPixmap();
        imgFotka->clear();
        return;
    }
    auto q = xProcCall(QStringLiteral("ak_fotky_detail"), {m_ids.at(m_index)}, {}, true);
    const bool found = q->Fetch();
    lblNazev->setText(QStringLiteral("Popis: ") + (found ? q->GetText(QStringLiteral("DisplayName")) : QString()));
    lblPoradi->setText(QStringLiteral("Pořadí: %1/%2").arg(m_index + 1).arg(m_ids.size()));
    // A detail not found gives an empty path, which resolves to the default picture.
    m_file = ResolvePhotoPath(m_folder, found ? q->GetText(QStringLiteral("Cesta")) : QString(), UnknownPhotoPath());
    q.reset();
    // The full picture is kept, so every resize scales from the original rather than from a scaled
    // copy.
    m_picture.load(m_file);
    scalePicture();
}

void TfrmFotkaFullscreen::scalePicture()
{
    if (m_picture.isNull()) {
        imgFotka->clear();
        return;
    }
    // Before layout the label's size is empty, and an 800 x 600 box is used.
    const QSize room = imgFotka->size().isEmpty() ? QSize(800, 600) : imgFotka->size();
    imgFotka->setPixmap(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmFotkaFullscreen::resizeEvent(QResizeEvent* event)
{
    TSForm::resizeEvent(event);
    scalePicture();
}

void TfrmFotkaFullscreen::Next()
{
    if (m_ids.isEmpty())
        return;
    // With 5 photos, index 4 wraps to 0.
    m_index = (m_index + 1) % static_cast<int>(m_ids.size());
    show_();
}

void TfrmFotkaFullscreen::Previous()
{
    if (m_ids.isEmpty())
        return;
    // Adding the size first keeps the operand non-negative: index 0 with 5 photos gives (0 + 5 -
    // 1) % 5 = 4.
    m_index = (m_index + static_cast<int>(m_ids.size()) - 1) % static_cast<int>(m_ids.size());
    show_();
}

void TfrmFotkaFullscreen::First()
{
    if (m_ids.isEmpty())
        return;
    m_index = 0;
    show_();
}

void TfrmFotkaFullscreen::Last()
{
    if (m_ids.isEmpty())
        return;
    m_index = static_cast<int>(m_ids.size()) - 1;
    show_();
}

void TfrmFotkaFullscreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        Next();
        return;
    case Qt::Key_PageUp:
        Previous();
        return;
    case Qt::Key_Home:
        First();
        return;
    case Qt::Key_End:
        Last();
        return;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Closing goes through the button, so every way of closing ends in done(mrOK).
        cmdZavrit->click();
        return;
    default:
        TSForm::keyPressEvent(event);
    }
}

void TfrmFotkaFullscreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Next();
    else if (event->button() == Qt::RightButton)
        Previous();
}

void TfrmFotkaFullscreen::mouseDoubleClickEvent(QMouseEvent*)
{
    done(mrOK);
}

void TfrmFotkaFullscreen::wheelEvent(QWheelEvent* event)
{
    // A negative vertical delta (the wheel turned towards the user) goes forward; a purely
    // horizontal turn does nothing.
    if (event->angleDelta().y() < 0)
        Next();
    else if (event->angleDelta().y() > 0)
        Previous();
}
