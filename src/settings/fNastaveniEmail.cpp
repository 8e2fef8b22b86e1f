#include "settings/fNastaveniEmail.h"
#include "ui_fNastaveniEmail.h"

#include "core/uDialogs.h"
#include "core/uWaitCursor.h"
#include "mail/uMailSend.h"
#include "mail/uSecretStore.h"

namespace {

// The choices of the security box, in its order.
const QList<TMailSecurity> kSecurity{TMailSecurity::StartTls, TMailSecurity::Ssl, TMailSecurity::None};

} // namespace

TfrmNastaveniEmail::TfrmNastaveniEmail(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmNastaveniEmail>())
{
    ui->setupUi(this);
    ui->cmbEM_Zabezpeceni->addItem(QStringLiteral("STARTTLS (obvykle port 587)"));
    ui->cmbEM_Zabezpeceni->addItem(QStringLiteral("SSL/TLS (obvykle port 465)"));
    ui->cmbEM_Zabezpeceni->addItem(QStringLiteral("žádné – nešifrované spojení"));
    ui->txtEM_Port->FloatType = TFloatType::flInteger;
    ui->txtEM_Port->MinValue = 1;
    ui->txtEM_Port->MaxValue = 65535;
    ui->txtEM_Port->HasMinValue = true;
    ui->txtEM_Port->HasMaxValue = true;
    // A port left at the usual one of the security follows the security.
    connect(ui->cmbEM_Zabezpeceni, &QComboBox::currentIndexChanged, this, [this](int index) {
        const TMailSecurity chosen = kSecurity.value(index, TMailSecurity::StartTls);
        if (qRound(ui->txtEM_Port->Value()) == TMailSettings::DefaultPort(m_security))
            ui->txtEM_Port->SetValue(TMailSettings::DefaultPort(chosen));
        m_security = chosen;
    });
    connect(ui->cmdEM_Vyzkouset, &QPushButton::clicked, this, [this] { SendTest(); });
    connect(ui->cmdEM_ZapomenoutHeslo, &QPushButton::clicked, this, [this] { ForgetPassword(); });
}

TfrmNastaveniEmail::~TfrmNastaveniEmail() = default;

void TfrmNastaveniEmail::Load()
{
    m_loaded = TMailSettings::Load();
    m_passwordRead = false;
    m_storedPassword.reset();
    m_storeError.clear();
    m_forget = false;
    ui->txtEM_Server->setText(m_loaded.server);
    {
        const QSignalBlocker block(ui->cmbEM_Zabezpeceni);
        ui->cmbEM_Zabezpeceni->setCurrentIndex(int(kSecurity.indexOf(m_loaded.security)));
    }
    m_security = m_loaded.security;
    ui->txtEM_Port->SetValue(m_loaded.port);
    ui->txtEM_Uzivatel->setText(m_loaded.user);
    ui->txtEM_Heslo->clear();
    ui->txtEM_Odesilatel->setText(m_loaded.senderAddress);
    ui->txtEM_Jmeno->setText(m_loaded.senderName);
    showPasswordState();
}

void TfrmNastaveniEmail::LoadPassword()
{
    if (m_passwordRead)
        return;
    m_passwordRead = true;
    if (!m_loaded.user.isEmpty() && !m_loaded.server.isEmpty()) {
        m_storeError.clear();
        m_storedPassword = SecretStore().Read(m_loaded.SecretKey(), &m_storeError);
    }
    showPasswordState();
}

void TfrmNastaveniEmail::showPasswordState()
{
    const bool stored = m_storedPassword && !m_forget;
    ui->cmdEM_ZapomenoutHeslo->setEnabled(stored);
    ui->txtEM_Heslo->setPlaceholderText(stored ? QStringLiteral("uloženo – nové heslo uložené nahradí") : QString());
    if (!m_passwordRead)
        ui->lblEM_HesloStav->clear();
    else if (!m_storeError.isEmpty())
        ui->lblEM_HesloStav->setText(m_storeError);
    else if (m_forget)
        ui->lblEM_HesloStav->setText(QStringLiteral("Uložené heslo se při uložení nastavení smaže."));
    else if (stored)
        ui->lblEM_HesloStav->setText(QStringLiteral("Heslo je uloženo v úložišti hesel systému."));
    else
        ui->lblEM_HesloStav->setText(QStringLiteral("Heslo není uloženo."));
}

TMailSettings TfrmNastaveniEmail::Settings()
{
    TMailSettings s;
    s.server = ui->txtEM_Server->text().trimmed();
    s.security = kSecurity.value(ui->cmbEM_Zabezpeceni->currentIndex(), TMailSecurity::StartTls);
    s.port = qRound(ui->txtEM_Port->Value());
    s.user = ui->txtEM_Uzivatel->text().trimmed();
    s.senderAddress = ui->txtEM_Odesilatel->text().trimmed();
    s.senderName = ui->txtEM_Jmeno->text().trimmed();
    return s;
}

QString TfrmNastaveniEmail::password()
{
    if (!ui->txtEM_Heslo->text().isEmpty())
        return ui->txtEM_Heslo->text();
    LoadPassword();
    return m_storedPassword && !m_forget ? *m_storedPassword : QString();
}

bool TfrmNastaveniEmail::Check()
{
    const TMailSettings s = Settings();
    // A password belongs to a server and a user: without them it would be lost.
    if (!ui->txtEM_Heslo->text().isEmpty() && (s.server.isEmpty() || s.user.isEmpty())) {
        (s.server.isEmpty() ? ui->txtEM_Server : ui->txtEM_Uzivatel)->setFocus();
        ShowError(s.server.isEmpty() ? QStringLiteral("Zadejte server odchozí pošty, ke kterému heslo patří.")
                                     : QStringLiteral("Zadejte uživatele, ke kterému heslo patří."));
        return false;
    }
    // No server: mail is not set up, and that is allowed.
    if (s.server.isEmpty())
        return true;
    const QString problem = s.Problem();
    if (problem.isEmpty()) {
        // A login without encryption sends the password as plain text: asked
        // when the choice is new, not at every save after it was made.
        const bool wasPlain = m_loaded.security == TMailSecurity::None && !m_loaded.user.isEmpty();
        if (s.security == TMailSecurity::None && !s.user.isEmpty() && !wasPlain
            && MessageDlg(QStringLiteral("Zabezpečení je „žádné“: heslo uživatele %1 půjde k serveru %2 nešifrované a kdokoli na cestě "
                                         "je může přečíst.\n\nVětšina serverů nabízí STARTTLS (port 587) nebo SSL/TLS (port 465). "
                                         "Přesto uložit bez šifrování?")
                              .arg(s.user, s.server),
                          TMsgKind::Warning, TMsgButtons::YesNoDefaultNo)
                   != TMsgResult::Yes) {
            ui->cmbEM_Zabezpeceni->setFocus();
            return false;
        }
        return true;
    }
    if (s.port < 1 || s.port > 65535)
        ui->txtEM_Port->setFocus();
    else
        ui->txtEM_Odesilatel->setFocus();
    ShowError(problem);
    return false;
}

bool TfrmNastaveniEmail::Save()
{
    const TMailSettings s = Settings();
    const QString typed = ui->txtEM_Heslo->text();
    const bool moved = s.SecretKey() != m_loaded.SecretKey();
    if (!typed.isEmpty() || m_forget || moved)
        LoadPassword();
    QString error;
    bool ok = true;
    if (m_forget && m_storedPassword)
        ok = SecretStore().Remove(m_loaded.SecretKey(), &error);
    if (ok && !s.user.isEmpty() && !s.server.isEmpty()) {
        if (!typed.isEmpty())
            ok = SecretStore().Write(s.SecretKey(), typed, &error);
        else if (moved && m_storedPassword && !m_forget)
            ok = SecretStore().Write(s.SecretKey(), *m_storedPassword, &error);
        // The password moved with the server and user: the old key goes.
        if (ok && moved && m_storedPassword && !m_forget)
            SecretStore().Remove(m_loaded.SecretKey());
    }
    if (!ok) {
        ui->txtEM_Heslo->setFocus();
        ShowError(QStringLiteral("Heslo k serveru odchozí pošty se nepodařilo uložit.\n") + error);
        return false;
    }
    s.Save();
    Load();
    LoadPassword();
    return true;
}

void TfrmNastaveniEmail::SendTest()
{
    const TMailSettings s = Settings();
    if (const QString problem = s.Problem(); !problem.isEmpty()) {
        ShowError(problem);
        return;
    }
    TEmailMessage message;
    message.to = s.senderAddress;
    message.toName = s.senderName;
    message.subject = QStringLiteral("Zkušební zpráva z programu ZUNO");
    message.text = QStringLiteral("Tuto zprávu poslal program ZUNO, aby vyzkoušel nastavení odchozí pošty:\n"
                                  "server %1, port %2, uživatel %3.\n\nPokud ji čtete, nastavení je v pořádku.")
                       .arg(s.server)
                       .arg(s.port)
                       .arg(s.user.isEmpty() ? QStringLiteral("bez přihlášení") : s.user);
    TSendResult result;
    {
        TWaitCursor wait;
        result = SendOne(s, password(), message);
    }
    if (result.Accepted())
        ShowInfo(QStringLiteral("Zkušební zpráva byla odeslána na adresu %1.").arg(s.senderAddress));
    else
        ShowError(QStringLiteral("Zkušební zprávu se nepodařilo odeslat.\n") + result.error);
}

void TfrmNastaveniEmail::ForgetPassword()
{
    LoadPassword();
    m_forget = true;
    ui->txtEM_Heslo->clear();
    showPasswordState();
}
