# Copies the user guide beside the program; nothing when the sources have none.
if(EXISTS ${SOURCE})
  file(COPY ${SOURCE}/ DESTINATION ${TARGET})
endif()
