# Lays out the portable folder Lumiquot/ in PACKAGE_DIR and packs it as ZIP.
# Run by the target lumiquot_windows_package with -P; the lists come from there.
if(NOT EXISTS "${GUIDE}")
  message(FATAL_ERROR "The guide lumiquot.pdf is missing (${GUIDE}): build it on the host "
                      "and pass it as LUMIQUOT_GUIDE_PDF")
endif()
set(root ${PACKAGE_DIR}/Lumiquot)
file(REMOVE_RECURSE ${PACKAGE_DIR})
file(MAKE_DIRECTORY ${root}/Lizenzen)
file(COPY ${PROGRAMS} ${QT_LIBRARIES} ${RUNTIME} ${GUIDE} ${TEXTS} DESTINATION ${root}
  NO_SOURCE_PERMISSIONS)
# MinGW's runtime comes with its debugging symbols, the programs with their
# symbol tables: neither is needed to run them.
if(STRIP)
  foreach(file IN LISTS PROGRAMS RUNTIME)
    get_filename_component(name ${file} NAME)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${root}/${name} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${STRIP} failed on ${name}")
    endif()
  endforeach()
endif()
foreach(plugin IN LISTS QT_PLUGINS)
  file(RELATIVE_PATH relative ${QT_PLUGIN_ROOT} ${plugin})
  get_filename_component(folder ${relative} DIRECTORY)
  file(COPY ${plugin} DESTINATION ${root}/${folder} NO_SOURCE_PERMISSIONS)
endforeach()
# Qt's German texts, where the programs look for them beside themselves.
file(MAKE_DIRECTORY ${root}/translations)
file(COPY_FILE ${QT_GERMAN} ${root}/translations/qtbase_de.qm)
# The licences: the programs' own (GPL-3.0), Qt's (LGPL-3.0, which builds on the
# GPL-3.0 text) and that of MinGW's runtime (GCC's runtime exception, winpthreads).
file(COPY_FILE ${LICENCE_PROJECT} ${root}/Lizenzen/Lumiquot-GPL-3.0.txt)
file(COPY_FILE ${LICENCE_QT} ${root}/Lizenzen/Qt-LGPL-3.0.txt)
file(RENAME ${root}/QT-QUELLTEXT.txt ${root}/Lizenzen/Qt-Quelltext.txt)
foreach(patch IN LISTS QT_PATCHES)
  get_filename_component(name ${patch} NAME)
  string(REGEX REPLACE "^[0-9]+-" "" name "${name}")
  file(COPY_FILE ${patch} ${root}/Lizenzen/Qt-Korrektur-${name})
endforeach()
set(runtime_text "")
foreach(licence IN LISTS LICENCE_RUNTIME)
  file(READ ${licence} text)
  string(APPEND runtime_text "${text}\n")
endforeach()
file(WRITE ${root}/Lizenzen/MinGW-Laufzeit.txt "${runtime_text}")

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip Lumiquot
  WORKING_DIRECTORY ${PACKAGE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Packing ${ZIP} failed")
endif()
