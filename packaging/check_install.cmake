# Installs the build into a scratch prefix and checks that the program, its
# menu entry and its icon land where desktops look for them, and that the
# entry names the program and the icon as installed, and that the installed
# program finds its English catalogue.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/orvanti")
set(entry "${PREFIX}/share/applications/orvanti.desktop")
set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/orvanti.svg")
set(catalogue "${PREFIX}/share/locale/en/LC_MESSAGES/orvanti.mo")
foreach(path "${program}" "${entry}" "${icon}" "${catalogue}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
if(IS_DIRECTORY "${program}")
    message(FATAL_ERROR "a folder in place of the program: ${program}")
endif()

file(READ "${entry}" content)
foreach(expected "Exec=orvanti" "Icon=orvanti" "Categories=Office;")
    string(FIND "${content}" "\n${expected}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${entry} lacks the line ${expected}")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LANGUAGE=en "${program}" --help
                OUTPUT_VARIABLE usage RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT usage MATCHES "^Usage: orvanti")
    message(FATAL_ERROR "the installed program does not speak English with LANGUAGE=en: ${usage}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
