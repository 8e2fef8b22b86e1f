/* Double-entry bookkeeping: years, chart of accounts, books, series,
   documents, journal lines, grant shares, bank statements and payments. */
