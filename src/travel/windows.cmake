# The windows and logic of the travel compensation.
set(ZUNO_CE_SOURCES
)
