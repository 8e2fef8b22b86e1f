# ZUNO_SANITIZE: every target of the tree (libraries, tools, tests) is built
# with AddressSanitizer and UndefinedBehaviorSanitizer; undefined behaviour
# ends the program, so a test that meets it fails. `make check-asan`.
if(ZUNO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# zuno_add_library(NAME SOURCES ... [DEPENDS ...])
#   One shared library per subsystem, in lib/ beside bin/; headers are
#   included as "folder/file.h". Shared, so that a library the program opens
#   only when it is first needed (the reports) uses the same one copy of the
#   lower layers as the program itself.
function(zuno_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  zuno_warnings(${name})
  # Program code spells every text out as UTF-8 QStringLiterals.
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  # Installed beside each other in lib/zuno (see packaging/).
  set_property(GLOBAL APPEND PROPERTY ZUNO_LIBRARIES ${name})
endfunction()

function(zuno_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# zuno_add_test(NAME SOURCES ... [DEPENDS ...] [DB] [OWN_RUN])
#   A Qt Test executable run offscreen by CTest. DB tests get the template
#   database built from database/. OWN_RUN: built only; the caller registers
#   how CTest runs it (on a real display, say).
function(zuno_add_test name)
  cmake_parse_arguments(ARG "DB;OWN_RUN" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test zuno_testlib ${ARG_DEPENDS})
  zuno_warnings(${name})
  # A test may print or read a workbook through the reports library, or send
  # mail through the library of sending, which the program opens when first
  # needed.
  add_dependencies(${name} zuno_reports zuno_online zuno_mailsend)
  if(ARG_DB)
    add_dependencies(${name} zuno_template_db)
  endif()
  if(ARG_OWN_RUN)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(ARG_DB)
    list(APPEND env "ZUNO_TEMPLATE_DB=${ZUNO_TEMPLATE_DB}")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# zuno_check_layers(TARGET FORBIDDEN...)
#   Fails the configuration when TARGET reaches one of the FORBIDDEN libraries
#   through its links, directly or through the libraries it links. Keeps the
#   layers honest: core and the database layer know no widgets.
function(zuno_collect_links target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(ilinks ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS links ilinks)
    if(NOT lib OR lib MATCHES "-NOTFOUND$" OR lib MATCHES "^\\$<")
      continue()
    endif()
    if(TARGET ${lib})
      get_target_property(aliased ${lib} ALIASED_TARGET)
      if(aliased)
        set(lib ${aliased})
      endif()
    endif()
    if(lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(TARGET ${lib})
      zuno_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(zuno_check_layers target)
  set(reached "")
  zuno_collect_links(${target} reached)
  foreach(forbidden IN LISTS ARGN)
    if(TARGET ${forbidden})
      get_target_property(aliased ${forbidden} ALIASED_TARGET)
      if(aliased)
        set(forbidden ${aliased})
      endif()
    endif()
    if(forbidden IN_LIST reached)
      message(FATAL_ERROR "${target} must not depend on ${forbidden}: keep widgets out of the lower layers")
    endif()
  endforeach()
endfunction()

# zuno_add_module(NAME SOURCES ... [DEPENDS ...])
#   A module of the program (src/<module>): a library like the others that the
#   shell links and registers through src/shell/Modules.def.
function(zuno_add_module name)
  zuno_add_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZUNO_MODULE_LIBRARIES ${name})
endfunction()
