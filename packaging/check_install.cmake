# Installs the build into a scratch prefix and checks that the program, its
# menu entry and its icon land where desktops look for them, and that the
# entry names the program and the icon as installed.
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
foreach(path "${program}" "${entry}" "${icon}")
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
file(REMOVE_RECURSE "${PREFIX}")
