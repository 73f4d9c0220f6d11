# cmake -DLUPDATE=... -DTS_FILE=kalorium_de.ts -DWORK=folder -DROOT=... "-DSOURCES=a;b"
#       "-DOPTIONS=..." [-DLRELEASE=...] -P check_translation.cmake
#
# Fails when the committed file (the template or a translation) is not what lupdate makes of
# the sources now: a text was added, changed or removed without updating it. With LRELEASE,
# also when a text of the translation is unfinished or has no translation.
# lupdate adds a new text at the end of its context when it updates a file, so the committed
# file is updated in a copy, as the kalorium_lupdate target updates it in place.
get_filename_component(name "${TS_FILE}" NAME)
set(fresh "${WORK}/${name}")
file(COPY_FILE "${TS_FILE}" "${fresh}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} -I "${ROOT}" ${SOURCES} -ts "${fresh}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TS_FILE}" "${fresh}"
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "${TS_FILE} does not hold the texts of the code as they are now. "
        "Update it with: cmake --build build --target kalorium_lupdate "
        "(lupdate's view of it: ${fresh})")
endif()
if(NOT LRELEASE)
    return()
endif()
# lrelease counts what it compiles: "Generated 455 translation(s) (455 finished and 0
# unfinished)", and "Ignored 3 untranslated source text(s)" for empty translations.
execute_process(COMMAND "${LRELEASE}" "${TS_FILE}" -qm "${WORK}/${name}.qm"
    RESULT_VARIABLE status OUTPUT_VARIABLE counts ERROR_VARIABLE counts)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed (${status}): ${counts}")
endif()
if(NOT counts MATCHES "and 0 unfinished" OR counts MATCHES "untranslated")
    message(FATAL_ERROR "${TS_FILE} is not complete; lrelease says:\n${counts}")
endif()
