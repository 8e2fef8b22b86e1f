# The payment windows, the bank statements and the payment QR code.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)

set(ZUNO_PU_PAYMENT_SOURCES
  fUhradaVyber.h fUhradaVyber.cpp fUhradaVyber.ui
  fUhrada.h fUhrada.cpp fUhrada.ui
  fBankVypis.h fBankVypis.cpp fBankVypis.ui
  uSpd.h uSpd.cpp
)
set(ZUNO_PU_PAYMENT_LIBS
  PkgConfig::QRENCODE
)
