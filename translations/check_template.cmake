# cmake -DLUPDATE=... -DTEMPLATE=kalorium.ts -DWORK=folder -DROOT=... "-DSOURCES=a;b"
#       "-DOPTIONS=..." -P check_template.cmake
#
# Fails when the committed template is not what lupdate makes of the sources now: a text was
# added, changed or removed without updating it.
# lupdate adds a new text at the end of its context when it updates a file, so the committed
# file is updated in a copy, as the kalorium_lupdate target updates it in place.
set(fresh "${WORK}/kalorium.ts")
file(COPY_FILE "${TEMPLATE}" "${fresh}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} -I "${ROOT}" ${SOURCES} -ts "${fresh}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TEMPLATE}" "${fresh}"
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "${TEMPLATE} does not hold the texts of the code as they are now. "
        "Update it with: cmake --build build --target kalorium_lupdate "
        "(lupdate's view of it: ${fresh})")
endif()
