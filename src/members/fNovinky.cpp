#include "members/fNovinky.h"
#include "ui_fNovinky.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uWaitCursor.h"
#include "members/uNovinky.h"

TfrmNovinky::TfrmNovinky(const QList<qint64>& memberIds, QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmNovinky>())
    , m_ids(memberIds)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNovinky"));
    SetHelpFile(QStringLiteral("osobni_udaje"));
    const TNewsPlan plan = PlanNews(m_ids, QString(), QString(), Clock::today());
    ui->lblPrijemci->setText(QStringLiteral("Zpráva odejde zobrazeným osobám, které souhlasí se zasíláním novinek e-mailem a mají "
                                            "e-mailovou adresu: %1 z %2.")
                                 .arg(plan.messages.size())
                                 .arg(m_ids.size()));
    connect(ui->cmdOdeslat, &QPushButton::clicked, this, [this] {
        if (Odeslat())
            accept();
    });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmNovinky::~TfrmNovinky() = default;

bool TfrmNovinky::Odeslat()
{
    const QString subject = ui->txtPredmet->text().trimmed();
    const QString text = ui->rteText->toPlainText();
    if (subject.isEmpty()) {
        ShowWarning(QStringLiteral("Zadejte předmět zprávy."));
        ui->txtPredmet->setFocus();
        return false;
    }
    if (text.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("Zadejte text zprávy."));
        ui->rteText->setFocus();
        return false;
    }
    const TNewsPlan plan = PlanNews(m_ids, subject, text, Clock::today());
    if (plan.messages.isEmpty()) {
        ShowInfo(QStringLiteral("Zprávu není komu poslat.") + NewsLeftOut(plan));
        return false;
    }
    if (MessageDlg(QStringLiteral("Odeslat zprávu „%1“? Počet adresátů: %2.").arg(subject).arg(plan.messages.size()), TMsgKind::Confirmation,
                   TMsgButtons::YesNo)
        != TMsgResult::Yes)
        return false;
    TNewsResult result;
    try {
        TWaitCursor wait;
        result = SendNews(plan);
    } catch (const TTalbreckException& e) {
        ShowWarning(e.Text());
        return false;
    }
    if (result.failed.isEmpty())
        ShowInfo(result.Text(plan));
    else
        ShowWarning(result.Text(plan));
    return result.sent > 0;
}
