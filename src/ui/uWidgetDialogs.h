#pragma once

// Puts the program's boxes on the screen: message boxes with the Czech
// captions (their text always plain, never read as markup, since it often
// carries the user's own data), the file dialogs, the input box, and the wait
// cursor while the program is busy. The program calls it once at start;
// tests leave the dialogs in test mode and never show anything.
void InstallWidgetDialogs();

// Closes every modal box and window that is open, as if the user answered
// "No" or "Storno": used when the desktop asks the program to end.
void RejectOpenModals();
