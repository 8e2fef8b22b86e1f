# The windows and logic of the travel compensation.
set(ZUNO_CE_SOURCES
  uCestovni.cpp uCestovni.h
  fCestaDetail.cpp fCestaDetail.h fCestaDetail.ui
  fVyuctovaniDetail.cpp fVyuctovaniDetail.h fVyuctovaniDetail.ui
  fPrikaz.cpp fPrikaz.h fPrikaz.ui
  fPrikazDetail.cpp fPrikazDetail.h fPrikazDetail.ui
  fSmlouvy.cpp fSmlouvy.h fSmlouvy.ui
  fSmlouvyDetail.cpp fSmlouvyDetail.h fSmlouvyDetail.ui
  fJizda.cpp fJizda.h fJizda.ui
  fJizdaDetail.cpp fJizdaDetail.h fJizdaDetail.ui
  fAuto.cpp fAuto.h fAuto.ui
  fAutoDetail.cpp fAutoDetail.h fAutoDetail.ui
)
