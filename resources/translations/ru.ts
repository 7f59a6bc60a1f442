<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Монитор ИБП Corvane</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>Следит за одним ИБП и безопасно выключает компьютер.</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;Руководство пользователя&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>Показывает показания и события ИБП, ведёт их журналы и выполняет настройки выключения монитора.</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>Не удалось открыть руководство пользователя %1.</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>Руководство пользователя не установлено: файл %1 не найден.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Выключение через:</translation>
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
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>Данные для входа</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Имя учётной записи:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>Использовать защищённую проверку пароля</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>Поле не может быть пустым; не более 100 символов.</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>Поле не может быть пустым; не более 32 символов.</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>Подсказка: используется для расчёта остаточной ёмкости и оставшегося времени работы батареи</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>Групп батарей </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Диапазон:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Количество батарей</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>Включить оценку оставшегося времени работы батареи</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>Основные параметры</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>Мощность ИБП(кВА)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(Диапазон:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>Номинальная ёмкость батареи(А·ч)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(Диапазон:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>Дата установки батареи</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(ГГГГ/ММ/ДД)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>Напряжение полного заряда одной батареи(В)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(Диапазон:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>Конечное напряжение разряда одной батареи(В)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>Время ускоренного заряда(мин)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>Время буферного заряда(мин)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>Таблица разряда постоянным током</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>записи?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>Старше месяца</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>Старше трёх месяцев</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>Старше шести месяцев</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>Старше года</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>Удалить записи старше одного месяца?</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>Удалить записи старше трёх месяцев?</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>Удалить записи старше шести месяцев?</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>Удалить записи старше одного года?</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>Удалить все записи?</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>Последнее выключение:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>Закрыто файлов в последний раз:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>Сохранено файлов в последний раз:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>Таблица разряда постоянной мощностью</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>Если соответствующего параметра нет, укажите 0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>Время(мин)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>Мощность(Вт)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>Число действующих строк таблицы разряда </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>Заданное число вне диапазона 2-20, измените его!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>Управление ИБП</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Тест батареи 10 секунд</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Тест до разряда батареи</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>Переключить зуммер</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Отменить тест</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Отменить отключение</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Тест батареи</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) мин.</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Выключить ОС и ИБП</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>Автоматическое включение и отключение</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>Номинальная мощность:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>кВА</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>Автоматическое включение</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>set</source>
        <translation>задать</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>Мощность включения:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>Задержка включения:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Автоматическое отключение</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>Мощность отключения:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>Задержка отключения:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>Тест батареи 10 секунд?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>Тест до разряда батареи?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>Переключить зуммер?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>Отменить тест?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>Отменить отключение?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Тест батареи</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>Выключить ОС и ИБП?
Совет: перед выполнением команды проверьте
параметры отключения в окне «Настройки» </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>Совет: некоторые модели не поддерживают эти команды!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>Совет: функция поддерживается только высокочастотными сериями и работает в режиме байпаса или ожидания!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>Значение вне диапазона %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>У этого подключения к ИБП нет команды отмены. ИБП всё равно отключит выход по истечении задержки, а уже начатое выключение компьютера всё равно произойдёт раньше.</translation>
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
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>Двоичные данные</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>Выберите дату:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Очистить </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>не удалось открыть файл</translation>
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
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>Эл. почта включена</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>Имя отправителя:</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>Адрес отправителя:</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>Адрес сервера SMTP:</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>Порт сервера SMTP:</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>Сервер требует вход по паролю</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Выбор событий</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>Время отправки ежедневного отчёта (ЧЧ:ММ:СС)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>День отправки ежемесячного отчёта о событиях</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>Неверный формат адреса эл. почты!</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>Добавить адрес эл. почты</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>Изменить адрес эл. почты</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Данные для входа</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>Поля «Отправитель» не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Событие журнала:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>Письмо успешно отправлено!</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>Не удалось отправить письмо: ошибка сети или настроек!</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>Порт SMTP-сервера должен быть числом от 1 до 65535.</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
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
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> Адрес уже есть в списке!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>Неверный формат адреса!</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Описание события</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>Выбор событий</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1: доступ запрещён; у этого пользователя нет права открыть порт</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1: доступ запрещён; этот пользователь сможет открыть порт, вступив в группу «%2» и войдя в систему заново</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1: порт не существует; устройство отключено или имя указано неверно</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1: порт занят другой программой</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1: порт занят; его использует %2 (процесс %3)</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1: порт занят; его использует процесс %2</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1: файл блокировки %2 пользователя %3 устарел: его процесс %4 завершился; удалите файл от имени root или перезагрузите компьютер</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1: файл блокировки %2 пользователя %3 устарел: его процесс %4 (%5) завершился; удалите файл от имени root или перезагрузите компьютер</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: файл блокировки %2 пользователя %3 не указывает ни на один процесс; если порт не занят другой программой, удалите файл (при необходимости от имени root) или перезагрузите компьютер</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: не удаётся прочитать файл блокировки %2 пользователя %3; если порт не занят другой программой, удалите файл (при необходимости от имени root) или перезагрузите компьютер</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1: не удаётся открыть порт: %2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>Идёт печать…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Вкладка 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Вкладка 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Журнал данных</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>Журнал SMS</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Журнал отладки</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>Свободно:</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>Свободно менее 50 МБ!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Напряж. входа</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Аномальное входное напряжение</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Напряж. выхода</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Напряж. батареи</translation>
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
        <translation>Идёт выключение</translation>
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
        <translation>Статический переключатель</translation>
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
        <translation>Откл. по высокому DC</translation>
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
        <translation>Идёт выключение</translation>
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
        <translation>Групп батарей</translation>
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
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Команды</translation>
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
        <translation>Выключение системы через</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Время работы от батареи</translation>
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
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Вы действительно хотите закрыть </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1 (демо)</translation>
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
    <message>
        <source>Schedule management</source>
        <translation>Управление расписанием</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>Управление ИБП</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>Это порт ИБП</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>Оценка оставшегося времени работы батареи</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>Значение обратного отсчёта при низком напряжении батареи не может быть больше %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>Порт связи SMS и порт связи ИБП не могут совпадать!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>Учётная запись и пароль почты не могут быть пустыми!</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>Не удалось записать настройки в папку %1. Они действуют сейчас, но при следующем запуске их не будет.</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>Настройки были импортированы или восстановлены и вступят в силу после перезапуска программы. До тех пор ничего из заданного в этом окне сохранить нельзя: «ОК» закрывает его без сохранения, «Отмена» возвращает к нему.</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>не удаётся опросить systemd-logind (%1)</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>не удаётся опросить systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>этот пользователь не может выключить компьютер</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>этот пользователь может выключить компьютер, только введя пароль</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>эта система не может выключиться</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind отвечает «%1»</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>Выключение не удастся: %1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>Выключение не удалось</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>Выключение не удалось: %1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>Невозможно запустить страж выключения</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>Невозможно запустить страж выключения: %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>Выключение, оставшееся от прошлого запуска, ожидается в %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>Выключение, оставшееся от прошлого запуска, ожидается в %1; «Отменить отключение» остановит его, как только ИБП примет отмену</translation>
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
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>Недельное расписание</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>Особое расписание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>Следующее выключение:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>Следующее включение:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>Следующий самотест:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>Совет: нельзя задать только время включения ИБП; перед работой с расписанием
задайте параметры выключения в окне «Настройки»</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>Время выключения</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>Время включения</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;Самотест ИБП </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>мин.&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;Включить ИБП &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;Выключить ИБП &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;Тест до разряда &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;Самотест ИБП 10 с&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;Выключить ИБП &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;Самотест ИБП 10 с&gt;&gt; </translation>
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
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 отсутствует</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 не является исполняемым файлом</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>Параметры выключения</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>При сбое сети выключить ОС через:</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>При низком напряжении батареи выключить ОС через:</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>Выключить операционную систему</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>Отключить выход ИБП</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>Время выключения ОС до отключения ИБП:</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>Выбрать папку для сохранения всех открытых документов</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>Запустить внешнюю программу</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>Макс. время работы:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>Входное напряжение (В)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>Аномальное входное напряжение (В)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>Выходное напряжение (В)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>Нагрузка (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Входная частота (Гц)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Напряжение батареи (В)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Ёмкость батареи (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>Оставшееся время батареи (мин)</translation>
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
        <translation>Оставшееся время батареи</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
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
    <name>SmsDialog</name>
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
        <source>Serial port is the UPS&apos;s port</source>
        <translation>Последовательный порт — это порт ИБП</translation>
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
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Описание события</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>Введите номер телефона!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>Этот номер уже есть в списке!</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>SMS включены</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>Настройки SMS</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Порт связи:</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>Тип модема:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Номера телефонов</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Выбор событий</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>Тестовый номер:</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>(Подсказка: укажите код страны перед номером телефона!)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>Добавить номер телефона</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>Изменить номер телефона</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>Введите код страны перед тестовым номером!</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>Введите тестовый номер телефона!</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправка</translation>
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
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>Настройки агента SNMP</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>Запускать агент SNMP</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Уведомления trap</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получать</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Подсказка: сообщество должно совпадать с заданным на главном компьютере, иначе связи не будет&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>Ошибка ввода IP-адреса, введите заново!</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP-адрес повторяется, введите заново!</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Режим мониторинга:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Порт связи:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>Автоматический запуск</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>При автозапуске работать в трее.</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>Всплывающее окно тревоги, интервал:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(минимум: 10 с)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>Интервал записи данных:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(минимум: 30 с)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>Предупреждение перед отключением ИБП:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>Сменить язык интерфейса (требуется перезапуск)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>Импорт внешнего файла настроек (требуется перезапуск)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>Экспорт настроек в файл</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>Восстановить настройки по умолчанию (требуется перезапуск)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>Однофазный ИБП (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>Трёхфазный ИБП (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>Однофазный ИБП (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>Трёхфазный ИБП (USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>Файл конфигурации (*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>Не удалось экспортировать настройки в %1.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>Не удалось экспортировать настройки в %1: файлов настроек для экспорта пока нет.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>Не удалось экспортировать настройки в %1: %2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>При использовании этого файла текущая конфигурация будет потеряна. Продолжить?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 содержит записи за пределами папки настроек; ничего не импортировано.</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>При восстановлении конфигурации по умолчанию текущая будет потеряна. Продолжить?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>Настройки из %1 импортированы. Они вступят в силу после перезапуска программы.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 не является архивом настроек или не содержит файлов; ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>Не удалось распаковать %1: архив повреждён или больше, чем может быть папка настроек. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 не является архивом настроек: его файл %2 не является таблицей, которую может прочитать эта программа. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>Не удалось импортировать настройки из %1: не удалось заменить файл %2 в папке настроек. Папка настроек осталась без изменений.</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>Тогда программа будет использовать порт %1 в режиме %2 (сейчас порт %3 в режиме %4).</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>Эти значения из архива недопустимы; будут использованы значения по умолчанию:</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2 (по умолчанию %3)</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 не является архивом настроек: в его корне нет файла param.ini. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 не является архивом настроек: его файл param.ini не содержит настроек этой программы. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>на диске, где находится %1, не осталось свободного места</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 находится на диске, доступном только для чтения</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>у этого пользователя нет прав на изменение %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>у этого пользователя нет прав на чтение %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>Не удалось экспортировать настройки в %1: %2 — ссылка на объект, который не является файлом.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>Не удалось импортировать настройки из %1: не удалось заменить файл %2 в папке настроек (%3). Папка настроек осталась без изменений.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 не является архивом настроек: число элементов в нём (%2) больше, чем может быть в архиве настроек (%3). Ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Не удалось прочитать %1: %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>Не удалось импортировать настройки из %1: %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>Импорт настроек из %1...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Остановка импорта...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>и ещё %1 (полный список — в подробностях)</translation>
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
        <translation>Всего: 0 страниц</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего: </translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform> страница</numerusform>
            <numerusform> страницы</numerusform>
            <numerusform> страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>Дата задачи:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Периодичность</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>Включить ИБП</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Выключить систему и ИБП</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Тест до низкого напряжения батареи</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Тест батареи 10 секунд</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Тест батареи</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1–99) мин.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>Управление задачами</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>Входное напряжение R (В)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>Входное напряжение S (В)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>Входное напряжение T (В)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>Напряжение байпаса R (В)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>Напряжение байпаса S (В)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>Напряжение байпаса T (В)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>Выходное напряжение R (В)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>Выходное напряжение S (В)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>Выходное напряжение T (В)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>Нагрузка R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>Нагрузка S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>Нагрузка T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Напряжение батареи (В)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Ёмкость батареи (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>Оставшееся время батареи (мин)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>Ток разряда батареи (А)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Входная частота (Гц)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>Частота байпаса (Гц)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>Выходная частота (Гц)</translation>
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
        <source>BatteryVolt</source>
        <translation>Напряжение батареи</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Ёмкость батареи</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Оставшееся время батареи</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Ток разряда батареи</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Частота байпаса</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Выходная частота</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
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
        <translation>Нагрузка</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Напряж. входа</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Входная частота</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Напряж. выхода</translation>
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
    <name>ThreePhaseStateView</name>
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
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Установка времени</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>Режим обновления:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>Выберите тип:</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>не удалось открыть файл</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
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
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Режим мониторинга:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Порт связи:</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>Количество батарей:</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Диапазон: 1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Мастер настройки</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>Однофазный ИБП (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>Трёхфазный ИБП (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>Однофазный ИБП (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>Трёхфазный ИБП (USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>Этот мастер настраивает параметры связи и количество батарей. Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>Чтобы подробно настроить отдельную функцию или параметр, нажмите кнопку над соответствующим разделом.</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>Поддерживаемые протоколы связи: однофазный ИБП через последовательный порт, трёхфазный ИБП через последовательный порт, наш собственный однофазный протокол USB, наш собственный трёхфазный протокол USB и однофазный протокол USB Reza (VUD).</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>Для ИБП с двойным преобразованием укажите количество батарей, чтобы получить общее напряжение батарей.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
