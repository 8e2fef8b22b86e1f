#pragma once

#include "mail/uMailSettings.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace Ui { class TfrmNastaveniEmail; }

// The settings window's page "E-mail": the club's SMTP server, the login and
// the sender. The settings go to the user's registry; the password to the
// secret store (the desktop's keyring), read only when the page is first
// shown and never shown back.
class TfrmNastaveniEmail : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmNastaveniEmail(QWidget* parent = nullptr);
    ~TfrmNastaveniEmail() override;

    // Fills the fields from the registry; the password's state is read later.
    void Load();
    // Reads from the secret store whether a password is kept (once per Load).
    void LoadPassword();
    // The settings as the fields give them.
    TMailSettings Settings();
    // Checks the fields: false (the field focused, why said) when a server is
    // given without a valid sender's address, or a password without the
    // server and user it belongs to.
    bool Check();
    // Stores the settings and the password's change (a new one typed,
    // forgotten, or moved with the server and user it belongs to); false
    // with the keyring's reason when it refused.
    bool Save();
    // "Vyzkoušet": sends a test message to the sender's address with the
    // settings as they are filled in and says how it went.
    void SendTest();
    // "Zapomenout heslo": the stored password is removed on Save.
    void ForgetPassword();

private:
    void showPasswordState();
    QString password();

    std::unique_ptr<Ui::TfrmNastaveniEmail> ui;
    TMailSettings m_loaded;
    bool m_passwordRead = false;
    std::optional<QString> m_storedPassword; // under m_loaded.SecretKey()
    QString m_storeError;
    bool m_forget = false;
    TMailSecurity m_security = TMailSecurity::StartTls;
};
