# The payment windows, the bank statements and the payment QR code.
set(ZUNO_PU_PAYMENT_SOURCES
)
set(ZUNO_PU_PAYMENT_LIBS
)
