# The payment windows and the bank statements; the payment QR code comes
# from the payment library.

set(ZUNO_PU_PAYMENT_SOURCES
  fUhradaVyber.h fUhradaVyber.cpp fUhradaVyber.ui
  fUhrada.h fUhrada.cpp fUhrada.ui
  fBankVypis.h fBankVypis.cpp fBankVypis.ui
)
set(ZUNO_PU_PAYMENT_LIBS
  zuno_payment
)
