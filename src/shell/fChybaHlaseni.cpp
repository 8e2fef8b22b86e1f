/*
 * Prepares and sends an error report by e-mail from a dialog. Prepare must run first: it picks the
 * work folder, copies the screenshot there, packs a masked tail of the log into log.zlib and
 * writes the report text. Send and ShowFiles then rebuild the text and attach only the files that
 * exist and whose checkbox is ticked. A database backup is made in the same folder only on demand,
 * when the data checkbox is ticked, and it is deleted again on done(), on destruction, or when
 * Send finds the box unticked.
 */
#include "shell/fChybaHlaseni.h"
#include "ui_fChybaHlaseni.h"
#include "ui/uLocalize.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "core/uSystem.h"
#include "db/uBackupFile.h"
#include "db/uDB_FB.h"
#include "db/uFileSwap.h"
#include "shell/uMail.h"
#include "shell/uProjectZUNO.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSysInfo>
#include <QUrl>

namespace {

// One value of a "name : value" line of a file under /proc.
QString procValue(const QString& file, const QString& name)
{
    // Yields an empty string when the file cannot be opened or has no such key.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The key is whatever precedes the first colon, trimmed; colon > 0 skips lines that begin with
    // one. For "cpu MHz\t\t: 2400.000" and the name "cpu MHz" the result is "2400.000".
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

// The end of the log, from a whole line on, every line masked.
QString logTail(const QString& path, qint64 maxBytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // A file shorter than maxBytes is read whole from offset 0.
    const qint64 start = qMax<qint64>(0, f.size() - maxBytes);
    f.seek(start);
    QByteArray bytes = f.readAll();
    // The first line of a cut tail is partial and is dropped; a tail holding no newline at all is
    // dropped entirely. With size 5000 and maxBytes 1000, reading starts at 4000 and continues
    // after the first '\n' found there.
    if (start > 0) {
        const qsizetype eol = bytes.indexOf('\n');
        bytes = eol < 0 ? QByteArray() : bytes.mid(eol + 1);
    }
    // Masking is applied line by line.
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = MaskPersonalText(line);
    return lines.join(QLatin1Char('\n'));
}

// Takes the leading number of a /proc value such as "1536 kB" and rounds to the nearest megabyte:
// (1536 + 512) / 1024 = 2. A missing or non-numeric value gives 0.
QString megabytes(const QString& kilobytesText)
{
    const qint64 kb = kilobytesText.split(QLatin1Char(' ')).value(0).toLongLong();
    return QString::number((kb + 512) / 1024);
}

} // namespace

TfrmChybaHlaseni::TfrmChybaHlaseni(const QString& errorText, const QString& screenshot, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmChybaHlaseni>())
    , m_errorText(errorText)
    , m_screenshot(screenshot)
{
    ui->setupUi(this);
    // Hidden, yet BuildText still fills it with the text that is sent.
    ui->mmoMail->hide();
    const bool haveShot = !screenshot.isEmpty();
    ui->chkScreenShot->setChecked(haveShot);
    // Without a screenshot the box stays unticked and cannot be ticked.
    ui->chkScreenShot->setEnabled(haveShot);
    ui->chkLog->setChecked(true);
    // The data of the club's members leave the computer only when the user says so.
    ui->chkDB->setChecked(false);
    ui->mmoPopis->setPlainText(QStringLiteral("Zde doplňte dodatečné informace o chybě (nejlépe postup, jak\nchybu vyvolat)"));
    // The dialog closes only after a successful send; on failure it stays open.
    connect(ui->cmdOdeslat, &QPushButton::clicked, this, [this] {
        if (Send())
            accept();
    });
    connect(ui->cmdSoubory, &QPushButton::clicked, this, &TfrmChybaHlaseni::ShowFiles);
    connect(ui->lblScreenShot, &QLabel::linkActivated, this, [](const QString& link) { ShellOpen(link); });
    if (Project())
        ApplyProjectLocale(this);
}

// Also covers windows that are never closed through done(), such as the one ShowErrorReport
// discards in test mode.
TfrmChybaHlaseni::~TfrmChybaHlaseni()
{
    removeDatabaseCopy();
}

void TfrmChybaHlaseni::done(int result)
{
    // Sent or discarded: the copy of the data does not stay behind.
    removeDatabaseCopy();
    QDialog::done(result);
}

// A screenshot already lying in a report folder lends that folder to the report; otherwise a new
// folder is made. An empty result throws before anything is written.
void TfrmChybaHlaseni::Prepare()
{
    const QFileInfo shot(m_screenshot);
    if (!m_screenshot.isEmpty() && IsReportFolder(shot.absolutePath()))
        m_workFolder = shot.absolutePath();
    else
        m_workFolder = MakeReportFolder();
    if (m_workFolder.isEmpty())
        throw TTalbreckException(QStringLiteral("Adresář pro hlášení o chybě nelze založit v \"") + QDir::tempPath()
                                 + QStringLiteral("\"."));

    if (!m_screenshot.isEmpty()) {
        const QString copy = m_workFolder + QStringLiteral("/screenshot.png");
        // Skips the copy when the screenshot already sits at that path.
        if (QFileInfo(copy) != shot)
            FileSwap::PrivateCopy(m_screenshot, copy);
        m_shot = copy;
        ui->lblScreenShot->setText(QStringLiteral("<a href=\"%1\">screenshot.png</a>").arg(QUrl::fromLocalFile(copy).toString()));
        ui->lblScreenShot->setToolTip(copy);
    }
    TProjectZUNO* app = App();
    if (ui->chkLog->isChecked() && app) {
        const QString log = app->DataDir + app->AppName + QStringLiteral(".log");
        if (QFile::exists(log)) {
            // Only the end of the log, without the values users typed.
            const QString name = QFileInfo(log).fileName();
            const QString plain = m_workFolder + QLatin1Char('/') + name;
            QFile f(plain);
            // The plain tail is created readable by the owner only; failing to open or write it
            // throws with the file error.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner)
                || f.write(logTail(log, kLogTailBytes).toUtf8()) < 0)
                throw TTalbreckException(QStringLiteral("Soubor \"") + plain + QStringLiteral("\" nelze zapsat."), f.errorString());
            f.close();
            // Only the compressed log.zlib stays; the plain tail is removed right after packing.
            BackupFile::Write(m_workFolder + QStringLiteral("/log.zlib"), plain, name);
            QFile::remove(plain);
        }
    }
    BuildText();
}

// Empty before Prepare has set a folder, so the database helpers do nothing until then.
QString TfrmChybaHlaseni::databaseCopy() const
{
    return m_workFolder.isEmpty() ? QString() : m_workFolder + QStringLiteral("/chyba.sbk");
}

void TfrmChybaHlaseni::prepareDatabase()
{
    TProjectZUNO* app = App();
    // Makes the backup at most once; an existing copy is reused.
    if (!app || m_workFolder.isEmpty() || !ui->chkDB->isChecked() || QFile::exists(databaseCopy()))
        return;
    app->Backup(m_workFolder, QStringLiteral("chyba.sbk"), true);
}

void TfrmChybaHlaseni::removeDatabaseCopy()
{
    const QString copy = databaseCopy();
    // A copy that cannot be deleted is only logged, never raised.
    if (!copy.isEmpty() && QFile::exists(copy) && !QFile::remove(copy))
        WriteLog(QStringLiteral("Kopii databáze z hlášení o chybě nelze smazat."), LogLevel::Warn, copy);
}

// Returns the text for the mail. The error text is left unmasked only when the data are attached,
// while e-mail.txt always gets the masked version; a failure to write that file is ignored.
QString TfrmChybaHlaseni::BuildText()
{
    // The error may quote what the user typed; it goes as it is only along
    // with the data themselves. The copy that stays in the folder is masked.
    const QString text = composeText(!ui->chkDB->isChecked());
    ui->mmoMail->setPlainText(text);
    if (!m_workFolder.isEmpty()) {
        QFile f(m_workFolder + QStringLiteral("/e-mail.txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
            f.write(composeText(true).toUtf8());
    }
    return text;
}

QString TfrmChybaHlaseni::composeText(bool maskError) const
{
    TProjectZUNO* app = App();
    QString name;
    QString number;
    // Only the first fetched row is used; if reading fails, the organisation's name and number
    // stay empty.
    try {
        auto q = xProcOpen(QStringLiteral("OD_Oficiality_ALL"), true);
        if (q->Fetch()) {
            name = q->GetText(QStringLiteral("Nazev"));
            number = q->GetText(QStringLiteral("Evidencni_Cislo"));
        }
    } catch (const TTalbreckException&) {
        // A report must be possible even when the organisation cannot be read.
    }
    QStringList lines;
    // Hardware values come from /proc; where a key is missing, CPU is empty, frequency is 0 and
    // memory reads "0 MB".
    lines << QStringLiteral("Datum: ") + DateToText(Clock::today()) << QString() << QStringLiteral("Organizace: ") + name
          << QStringLiteral("Evidenční číslo: ") + number << QStringLiteral("Verze: ") + VersionText()
          << QStringLiteral("Verze DB: ") + (app ? VersionToText(app->SchemaVersion) : QString())
          << QStringLiteral("Instalace: ") + ExeDir() << QStringLiteral("DataDir: ") + (app ? app->DataDir : QString()) << QString()
          << QStringLiteral("Popis:") << ui->mmoPopis->toPlainText() << QString()
          << QStringLiteral("OS: ") + QSysInfo::prettyProductName()
          << QStringLiteral("Service Pack: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
          << QStringLiteral("CPU: ") + procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")) + QStringLiteral(" (")
                 + procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("vendor_id")) + QLatin1Char(')')
          << QStringLiteral("Frekvence: ")
                 + QString::number(qRound(procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("cpu MHz")).toDouble()))
                 + QStringLiteral(" MHz")
          << QStringLiteral("Paměť: ") + megabytes(procValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")))
                 + QStringLiteral(" MB")
          << QStringLiteral("Swap: ") + megabytes(procValue(QStringLiteral("/proc/meminfo"), QStringLiteral("SwapTotal")))
                 + QStringLiteral(" MB")
          << QString();
    // The error section is left out when there is no error text.
    if (!m_errorText.isEmpty())
        lines << QStringLiteral("Chyba:") << (maskError ? MaskPersonalText(m_errorText) : m_errorText) << QString();
    return lines.join(QLatin1Char('\n'));
}

bool TfrmChybaHlaseni::Send()
{
    TMailMessage mail;
    mail.to = SupportAddress();
    mail.subject = QStringLiteral("ZUNO - Hlášení o chybě");
    // The body is built before the database copy is made or removed, so it follows the checkbox
    // state at the moment of sending.
    mail.body = BuildText();
    // Unticking the box also deletes a copy that ShowFiles may have made earlier.
    if (ui->chkDB->isChecked())
        prepareDatabase();
    else
        removeDatabaseCopy();
    // Each attachment is added only when its box is ticked and its file exists.
    if (ui->chkScreenShot->isChecked() && !m_shot.isEmpty())
        mail.attachments << m_shot;
    if (ui->chkLog->isChecked() && QFile::exists(m_workFolder + QStringLiteral("/log.zlib")))
        mail.attachments << m_workFolder + QStringLiteral("/log.zlib");
    if (ui->chkDB->isChecked() && QFile::exists(databaseCopy()))
        mail.attachments << databaseCopy();
    QString error;
    // A return value of 0 from SendMail counts as success.
    if (SendMail(mail, &error) == 0)
        return true;
    ShowError(QStringLiteral("Nelze odeslat e-mail. Pravděpodobně nemáte správně nastaveného e-mailového klienta.\r\n\r\nPopis chyby: \r\n")
              + error + QStringLiteral("\r\n\r\nPřipravené soubory najdete ve složce ") + m_workFolder + QStringLiteral(" ."));
    // The user can send the prepared files by hand.
    ShowFiles();
    return false;
}

// Refreshes e-mail.txt and makes the database copy when the box is ticked, so the opened folder
// holds what a manual send needs.
void TfrmChybaHlaseni::ShowFiles()
{
    BuildText();
    prepareDatabase();
    ShellOpen(QUrl::fromLocalFile(m_workFolder).toString());
}

void TfrmChybaHlaseni::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && Project()) {
        Project()->ShowHelp(QStringLiteral("chybahlaseni.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

// Prepare may throw TTalbreckException before anything is shown; in test mode the prepared window
// is discarded with Rejected, and its destructor removes any database copy.
int ShowErrorReport(const QString& errorText, const QString& screenshot)
{
    TfrmChybaHlaseni window(errorText, screenshot, QApplication::activeWindow());
    window.Prepare();
    if (Dialogs::testMode())
        return QDialog::Rejected;
    return window.exec();
}
