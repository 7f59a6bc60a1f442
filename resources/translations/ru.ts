<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>Двоичные данные</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Аномальное входное напряжение</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Уровень нагрузки</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Напряжение батареи</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Ёмкость батареи</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Выключение активно</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Идёт тест</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Тип ИБП</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервный</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Состояние ИБП</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>ИБП в норме</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Неисправность ИБП</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Режим работы ИБП</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Режим инвертора</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Режим байпаса</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Понижение напряжения</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Состояние сети</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Сеть в норме</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Сбой сети</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Номинальное напряжение</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Номинальный ток</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Модель ИБП</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Входное напряжение фазы R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Входное напряжение фазы S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Входное напряжение фазы T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Напряжение байпаса фазы R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Напряжение байпаса фазы S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Напряжение байпаса фазы T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Выходное напряжение фазы R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Выходное напряжение фазы S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Выходное напряжение фазы T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Нагрузка фазы R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Нагрузка фазы S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Нагрузка фазы T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Ток заряда</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Частота байпаса</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Выходная частота</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Состояние выпрямителя</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Режим заряда батареи</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Поддерживающий заряд</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Ускоренный заряд</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Состояние системы</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>Сеть в норме</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Работа от батареи</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Три фазы на входе, три на выходе</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Три фазы на входе, одна на выходе</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Отключение по разряду батареи</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Ошибка чередования фаз выпрямителя</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Состояние инвертора</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Состояние статического переключателя</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Состояние сети байпаса</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Не в норме</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Состояние автомата байпаса</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Разомкнут</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Замкнут</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Сбой частоты байпаса</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Отключение по короткому замыканию</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Отключение по перегреву</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Отключение по неисправности</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Отключение по перегрузке</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Отключение при замкнутом автомате байпаса</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Отключение по высокому напряжению постоянного тока</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Аварийное отключение</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Напряжение выпрямителя</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Частота выпрямителя</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Напряжение байпаса</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Номинальная мощность</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Звуковой сигнал выключен</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Звуковой сигнал включён</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Режим выключения неактивен</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Режим выключения активен</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Тест завершён</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Тест начат</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>Онлайн-ИБП</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>Резервный ИБП</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>ИБП в норме</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Неисправность ИБП</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>ИБП в режиме инвертора</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>ИБП в режиме байпаса</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Напряжение батареи в норме</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Низкое напряжение батареи</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Питание от сети восстановлено</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Сбой сетевого питания</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Выпрямитель остановлен</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Выпрямитель работает</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Поддерживающий заряд батареи</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Ускоренный заряд батареи</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>Сеть системы в норме</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Система работает от батареи</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Три фазы на входе, три на выходе</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Три фазы на входе, одна на выходе</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Батарея в норме</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Отключение по разряду батареи снято</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Отключение по разряду батареи</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Ошибка чередования фаз выпрямителя устранена</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Ошибка чередования фаз выпрямителя</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Инвертор остановлен</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Инвертор работает</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Статический переключатель в режиме байпаса</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Статический переключатель в режиме инвертора</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>Сеть байпаса не в норме</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>Сеть байпаса в норме</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Автомат байпаса разомкнут</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Автомат байпаса замкнут</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Частота байпаса в норме</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Частота байпаса не в норме</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Отключение по короткому замыканию снято</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Отключение по короткому замыканию</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Отключение по перегреву снято</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Отключение по перегреву</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Отключение по неисправности снято</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Отключение по неисправности</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Отключение по перегрузке снято</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Отключение по перегрузке</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Отключение при замкнутом автомате байпаса снято</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Отключение при замкнутом автомате байпаса</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Высокое напряжение постоянного тока снято</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Высокое напряжение постоянного тока</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Аварийное отключение снято</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Аварийное отключение</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Сеть в норме</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Пропадание сети</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Выключение неактивно</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Выключение активно</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Команда теста батареи</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Команда отключения звукового сигнала</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Команда отмены теста</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Команда отмены выключения</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Команда выключения ИБП</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Команда перевода ИБП в режим ожидания</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Команда включения ИБП по расписанию</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Команда выключения ИБП по расписанию</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Команда теста по расписанию</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>ИБП подключён</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>ИБП не подключён</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>Это тестовое SMS!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Это тестовое письмо</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Завершение работы ОС</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Письмо отправлено</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Не удалось отправить письмо</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Обратный отсчёт по расписанию начат</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Обратный отсчёт по расписанию отменён</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Автозапуск успешно настроен</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Не удалось настроить автозапуск</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Мощность автозапуска успешно настроена</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Не удалось настроить мощность автозапуска</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Задержка автозапуска успешно настроена</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Не удалось настроить задержку автозапуска</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Автоотключение успешно настроено</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Не удалось настроить автоотключение</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Мощность автоотключения успешно настроена</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Не удалось настроить мощность автоотключения</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Задержка автоотключения успешно настроена</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Не удалось настроить задержку автоотключения</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Количество батарей</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Количество групп батарей</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Закрытые файлы</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Нет связи&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Подключение&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Связь установлена</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Ошибка связи&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Не удалось открыть&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Время разряда батареи</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Обратный отсчёт до выключения системы</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Оставшееся время работы батареи</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Последовательный порт закрыт</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Не удалось открыть последовательный порт&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Нет SIM-карты</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM-карта не зарегистрирована в сети</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Не удалось подключиться к модему</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Модем подключён</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Вы действительно хотите закрыть </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Номиналы</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>Программа уже запущена!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>д:</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Связь установлена</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Сбой связи</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Дн.,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Состояние связи</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Нагрузка, %</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Выходная частота</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Напряжение байпаса</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Частота байпаса</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Связь установлена</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Состояние батареи</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Режим байпаса</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Работа от батареи</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Работа от сети</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Батарея в норме</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Параметры входа</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Параметры выхода</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Байпас</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Параметры байпаса</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Уровень нагрузки</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Номинальные значения</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Источник выхода</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Режим батареи</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Сетевой режим</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Связь SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Модель модуля</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Производитель модуля</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Качество сигнала</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Адрес SMS-центра</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Последовательный порт закрыт</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Не удалось открыть последовательный порт</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Нет SIM-карты</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM-карта не зарегистрирована в сети</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Связь в норме</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Сбой сетевого питания</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Низкое напряжение батареи</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Выключение по расписанию</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Сбой сетевого питания
Низкое напряжение батареи</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Низкое напряжение батареи
Сбой сетевого питания</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Низкое напряжение батареи
Выключение по расписанию</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Выключение по расписанию
Низкое напряжение батареи</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Сбой сетевого питания
Выключение по расписанию</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Выключение по расписанию
Сбой сетевого питания</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Низкое напряжение батареи
Сбой сетевого питания
Выключение по расписанию</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Сбой сетевого питания
Низкое напряжение батареи
Выключение по расписанию</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Низкое напряжение батареи
Сбой сетевого питания
Выключение по расписанию</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Выключение по расписанию
Сбой сетевого питания
Низкое напряжение батареи</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Аварийное оповещение</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Обратный отсчёт до выключения:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> дн. </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Аномальное входное напряжение</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Напряжение батареи</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Ёмкость батареи</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Оставшееся время работы батареи</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Входное напряжение R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Входное напряжение S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Входное напряжение T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Напряжение байпаса R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Напряжение байпаса S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Напряжение байпаса T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Выходное напряжение R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Выходное напряжение S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Выходное напряжение T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Нагрузка R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Нагрузка S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Нагрузка T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Оставшееся время работы батареи</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Ток разряда батареи</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Частота байпаса</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Выходная частота</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Текущая страница:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Всего страниц:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего: </translation>
    </message>
    <message>
        <source>pages</source>
        <translation> стр.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Номинальные значения</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>Отчёт ИБП</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Событие журнала:</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправка</translation>
    </message>
</context>
</TS>
