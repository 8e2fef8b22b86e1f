#pragma once

#include <QDialog>
#include <memory>

namespace Ui { class TfrmChybaHlaseni; }

// The error report: a description from the user, facts about the program
// and the computer, and the prepared attachments handed to the desktop's
// mail program. Everything lies in the report's own folder, readable by its
// owner only: the screenshot, the end of the log with the values users typed
// masked, and — only when the user ticks it — a backup of the data. Without
// the backup the error text is masked the same way. The backup is removed
// when the report is sent or discarded.
class TfrmChybaHlaseni : public QDialog
{
    Q_OBJECT

public:
    // errorText and screenshot may be empty.
    // A screenshot made by TakeScreenshot lies in a report folder already,
    // which the report takes over.
    TfrmChybaHlaseni(const QString& errorText, const QString& screenshot, QWidget* parent = nullptr);
    ~TfrmChybaHlaseni() override;

    // Creates the private work folder and prepares the screenshot, the log
    // and the report text. Raises TTalbreckException when the folder or the
    // log cannot be prepared.
    void Prepare();
    // The report text, also saved as "e-mail.txt" in the work folder.
    QString BuildText();
    // Hands the report to the mail program; true when it took it.
    bool Send();
    void ShowFiles();
    QString WorkFolder() const { return m_workFolder; }
    // The screenshot in the work folder; empty without one.
    QString Screenshot() const { return m_shot; }
    void done(int result) override;

    // The last part of the log that goes into a report.
    static constexpr qint64 kLogTailBytes = 256 * 1024;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString composeText(bool maskError) const;
    QString databaseCopy() const;
    // Backs the data up into the work folder when the user wants them sent.
    void prepareDatabase();
    void removeDatabaseCopy();

    std::unique_ptr<Ui::TfrmChybaHlaseni> ui;
    QString m_errorText;
    QString m_screenshot;
    QString m_workFolder;
    QString m_shot;
};

// Opens the error report window; returns its modal result.
int ShowErrorReport(const QString& errorText, const QString& screenshot);
