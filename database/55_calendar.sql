/* The calendar: birthdays, name days and the club's other calendar entries. */
