# The designer's screenshot run (offscreen, a level, a few frames, a picture) ends cleanly: exit 0,
# a picture written, and nothing left for the leak checker of a sanitizer build to report.
# Run by CTest: cmake -DGAME=... -DWORK_DIR=... -P OffscreenScreenshotRun.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
                        "${GAME}" --offscreen --level 1 --frames 60 --size 320x180
                        --screenshot "${WORK_DIR}/level1.png" --data-dir "${WORK_DIR}/data"
                TIMEOUT 240 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the offscreen screenshot run ended with '${result}':\n${err}")
endif()
if(err MATCHES "LeakSanitizer")
  message(FATAL_ERROR "the offscreen screenshot run reported leaks:\n${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/level1.png")
  message(FATAL_ERROR "the offscreen screenshot run wrote no picture:\n${err}")
endif()
file(SIZE "${WORK_DIR}/level1.png" size)
if(size LESS 1000)
  message(FATAL_ERROR "the offscreen screenshot run wrote a picture of only ${size} bytes")
endif()
