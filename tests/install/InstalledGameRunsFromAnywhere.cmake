# Installs the built game into a fresh prefix and plays a few headless frames with both the installed
# and the built binary, each started from a folder unrelated to either (as a player's launcher does).
# Run by CTest: cmake -DBUILD_DIR=... -DWORK_DIR=... -DBUILT_GAME=... -P InstalledGameRunsFromAnywhere.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")
set(prefix "${WORK_DIR}/prefix")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(expected bin/peakrun share/peakrun/assets/BuildSettings.json share/peakrun/assets/Resources/Models/Voxelkin.json
                 share/applications/peakrun.desktop share/icons/hicolor/256x256/apps/peakrun.png)
  if(NOT EXISTS "${prefix}/${expected}")
    message(FATAL_ERROR "the install lacks ${expected}")
  endif()
endforeach()

foreach(game "${prefix}/bin/peakrun" "${BUILT_GAME}")
  file(REMOVE_RECURSE "${WORK_DIR}/data")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PEAKRUN_ASSETS
                          "${game}" --headless --level 1 --frames 300 --data-dir "${WORK_DIR}/data"
                          --state-out "${WORK_DIR}/state.json"
                  WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
                  RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT played EQUAL 0)
    message(FATAL_ERROR "${game} started from another folder exited with ${played}:\n${err}")
  endif()
  file(READ "${WORK_DIR}/state.json" state)
  if(NOT state MATCHES "Level1")
    message(FATAL_ERROR "${game} did not reach level 1:\n${state}")
  endif()
endforeach()
