/*
 * A modal dialog asks for one line of text. Save is enabled only while the trimmed text is
 * non-empty. xInputBox runs it, or a plain text dialog in test mode, and returns the trimmed
 * answer or nothing.
 */
#include "ui/fInputBox.h"
#include "ui_fInputBox.h"

#include "core/uDialogs.h"

TfrmInputBox::TfrmInputBox(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmInputBox>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmInputBox"));
    connect(ui->txtValue, &QLineEdit::textChanged, this, &TfrmInputBox::updateSave);
    // The text is checked again on click, so mrOK is never returned with a blank value.
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (!Text().isEmpty())
            done(mrOK);
    });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, &TfrmInputBox::reject);
    updateSave();
}

TfrmInputBox::~TfrmInputBox() = default;

void TfrmInputBox::Prepare(const QString& caption, const QString& label, const QString& text)
{
    setWindowTitle(caption);
    ui->lblTitle->SetCaption(caption);
    // A prompt that has its colon already does not get a second one.
    ui->lblValue->setText(label.endsWith(QLatin1Char(':')) ? label : label + QLatin1Char(':'));
    // The tab shows the label exactly as given, without the added colon.
    ui->tabValue->setTabText(0, label);
    ui->txtValue->setText(text);
    ui->txtValue->selectAll();
    ui->txtValue->setFocus();
    // setText emits no change when the text is unchanged, so the Save state is refreshed
    // explicitly.
    updateSave();
}

QString TfrmInputBox::Text() const
{
    return ui->txtValue->text().trimmed();
}

void TfrmInputBox::updateSave()
{
    ui->cmdUlozit->setEnabled(!Text().isEmpty());
}

void TfrmInputBox::reject()
{
    // Every way into reject, the close button included, ends with mrCancel.
    done(mrCancel);
}

std::optional<QString> xInputBox(QWidget* parent, const QString& caption, const QString& label, const QString& text)
{
    std::optional<QString> answer;
    if (Dialogs::testMode()) {
        answer = TextInputDialog(parent, caption, label, text);
    } else {
        TfrmInputBox box(parent);
        box.Prepare(caption, label, text);
        if (box.ShowModal() == mrOK)
            answer = box.Text();
    }
    // A cancelled dialog and a whitespace-only answer both give no value. The test-mode answer is
    // trimmed the same way.
    if (!answer || answer->trimmed().isEmpty())
        return std::nullopt;
    return answer->trimmed();
}
